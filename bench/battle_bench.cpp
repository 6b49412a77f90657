// Battle playback: one battle of 18 units played to its end by the real executable (game --replay,
// headless, stepped clock), against the same number of frames with the same units drawn and no playback
// (an empty record held on the field). Both runs include the same start-up, measured on its own and
// taken off, so the counters give frames per second of wall time with and without playback.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Battle18Units.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kBuild = BENCH_BINARY_DIR;

fs::path scratch() {
    static const fs::path dir = fs::temp_directory_path() / ("bench_battle_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string battleFile(bool withActions) {
    const fs::path file = scratch() / (withActions ? "battle.json" : "empty.json");
    std::ofstream(file) << bench::battle18Units(withActions);
    return file.string();
}

// Wall time of one run in seconds; the frames of the battle (from the trace's end) in `frames`.
double run(const std::string& file, int extraFrames, int* frames = nullptr) {
    const fs::path out = scratch() / "trace.txt";
    const std::string cmd = (kBuild / "bin/game").string() + " --headless --storage " +
                            (scratch() / "st").string() + " --replay " + file + " --trace --frames " +
                            std::to_string(std::max(1, extraFrames)) + " >" + out.string() + " 2>/dev/null";
    const auto t0 = Clock::now();
    const int status = std::system(cmd.c_str());
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    if (frames) {
        std::ifstream in(out);
        std::string line, last;
        while (std::getline(in, line))
            if (line.find(" end ") != std::string::npos) last = line;
        *frames = last.empty() ? 0 : static_cast<int>(std::lround(std::stod(last.substr(2)) / (1000.0 / 24)));
    }
    return wall;
}

void BM_Battle18UnitsPlaybackAgainstDrawingOnly(benchmark::State& state) {
    const std::string battle = battleFile(true), empty = battleFile(false);
    int frames = 0;
    double play = 0, draw = 0, start = 0;
    for (auto _ : state) {
        start = run(empty, 0);                        // start-up, the units placed, one second, the end
        play = run(battle, 0, &frames);               // the battle to its end
        draw = run(empty, std::max(0, frames - 24));  // as many frames, units drawn, nothing played
        if (start < 0 || play < 0 || draw < 0) {
            state.SkipWithError("the game did not run the replay");
            return;
        }
    }
    state.counters["frames"] = frames;
    state.counters["fps_playback"] = frames / std::max(1e-6, play - start);
    state.counters["fps_drawing_only"] = frames / std::max(1e-6, draw - start);
    state.counters["playback_cost_ratio"] = (play - start) / std::max(1e-6, draw - start);
}
BENCHMARK(BM_Battle18UnitsPlaybackAgainstDrawingOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
