// Start-up of the real executable: from process start to the town with a saved account against the
// embedded stand-in server, headless, against the file reads and decodes of the same assets in process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "client/com/langue/Langue.h"
#include "client/game/data/DataDecompress.h"
#include "engine/codec/ByteArray.h"
#include "engine/render/TextureLoader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kBuild = BENCH_BINARY_DIR;

struct Child {
    double wallMs = 0;
    double rssMb = 0;
    int status = -1;
};

// A scratch folder for the storage and the script, kept for the process so that runs after the first log in.
const fs::path& scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d / "out");
        std::ofstream(d / "town.txt") << "until **/CityFace 60\n";
        return d;
    }();
    return dir;
}

// Runs the game to the town once; wall time from spawn to exit, peak RSS from wait4.
Child runToTown() {
    const fs::path& d = scratch();
    const std::string exe = (kBuild / "bin/game").string();
    std::vector<std::string> args = {exe,
                                     "--headless",
                                     "--demo",
                                     "--storage",
                                     (d / "storage").string(),
                                     "--account",
                                     "bench",
                                     "--password",
                                     "bench-pass",
                                     "--script",
                                     (d / "town.txt").string(),
                                     "--out",
                                     (d / "out").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, (d / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    Child c;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return c;
    rusage usage{};
    if (::wait4(pid, &c.status, 0, &usage) != pid) return c;
    c.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    c.rssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
    return c;
}

std::vector<std::uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads every file under the built asset tree and decodes what start-up decodes: the language pack, the data
// bundle (with the pack's texts) and every PNG; milliseconds.
double readsAndDecodes(std::size_t& bytes, std::size_t& images) {
    const auto start = Clock::now();
    bytes = 0;
    images = 0;
    std::vector<std::uint8_t> bundle;
    for (const auto& e : fs::recursive_directory_iterator(kBuild / "assets")) {
        if (!e.is_regular_file()) continue;
        auto data = readAll(e.path());
        bytes += data.size();
        const auto ext = e.path().extension();
        if (ext == ".png") {
            benchmark::DoNotOptimize(engine::loadTextureFromMemory(data, 1, e.path().string()));
            ++images;
        } else if (e.path().filename() == "languagepack.xml") {
            com::langue::Langue::initFromText(std::string(data.begin(), data.end()));
        } else if (ext == ".dat" && e.path().parent_path().filename() == "data") {
            bundle = std::move(data);
        }
    }
    game::data::DataDecompress::resetTables();
    game::data::DataDecompress reader;
    reader.langue = [](std::string_view key) { return com::langue::Langue::getLangue(std::string(key)); };
    reader.decompress(engine::ByteArray(bundle));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void startupError(benchmark::State& state, const Child& c) {
    std::ifstream err(scratch() / "stderr.txt");
    std::string first;
    std::getline(err, first);
    state.SkipWithError(("game exited with status " + std::to_string(c.status) + ": " + first).c_str());
}

// Wall time to the town of a process that logs in with a saved account (the first, uncounted run creates
// the account), with its peak RSS and the in-process reads and decodes measured in the same iteration.
void BM_StartupToTown(benchmark::State& state) {
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    if (!fs::exists(kBuild / "bin/game")) {
        state.SkipWithError("build the game target first");
        return;
    }
    const Child first = runToTown();
    if (first.status != 0) {
        startupError(state, first);
        return;
    }
    double wall = 0, reads = 0, rss = 0;
    std::size_t bytes = 0, images = 0;
    for (auto _ : state) {
        const Child c = runToTown();
        if (c.status != 0) {
            startupError(state, c);
            return;
        }
        const double r = readsAndDecodes(bytes, images);
        state.SetIterationTime(c.wallMs / 1000.0);
        wall += c.wallMs;
        reads += r;
        rss = std::max(rss, c.rssMb);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = wall / n;
    state.counters["reads_decodes_ms"] = reads / n;
    state.counters["ratio"] = wall / reads;
    state.counters["rss_mb"] = rss;
    state.counters["asset_mb"] = static_cast<double>(bytes) / 1e6;
    state.counters["pngs"] = static_cast<double>(images);
    fs::remove_all(scratch());
}
BENCHMARK(BM_StartupToTown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The reference alone: every file under the asset tree read, the bundle and every PNG decoded.
void BM_StartupReadsDecodes(benchmark::State& state) {
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    std::size_t bytes = 0, images = 0;
    for (auto _ : state) benchmark::DoNotOptimize(readsAndDecodes(bytes, images));
    state.counters["asset_mb"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_StartupReadsDecodes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
