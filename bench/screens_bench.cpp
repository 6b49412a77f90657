// Frames of every registered view (app::RegisteredViews: scenes, dialogs, components) and of a message
// dialog over the town, on the client started as `game --headless --view` starts it: the headless
// software renderer at 960 x 640 with the built demo assets. Each benchmark's time is one frame (update
// and draw); "draw_calls" is the renderer's draw calls in that frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/RegisteredViews.h"
#include "app/ScenarioDriver.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

namespace {

struct Client {
    std::filesystem::path storage;
    std::unique_ptr<app::GameSession> session;
    std::optional<app::ScenarioDriver> driver;
    ~Client() {
        driver.reset();
        session.reset();
        std::filesystem::remove_all(storage);
    }
};

// Started on first use, so that listing the benchmarks starts nothing.
Client* client() {
    static std::unique_ptr<Client> c = [] {
        namespace fs = std::filesystem;
        auto made = std::make_unique<Client>();
        const fs::path assets = fs::path(BENCH_BINARY_DIR) / "assets";
        made->storage = fs::temp_directory_path() / ("screens_bench_" + std::to_string(::getpid()));
        made->session = std::make_unique<app::GameSession>(
            app::CommandLine::parse({"--headless", "--size", "960x640", "--view", "CurrencyBar", "--assets",
                                     assets.string(), "--storage", made->storage.string()},
                                    {BENCH_BINARY_DIR "/bin", std::nullopt, "/nonexistent"}));
        made->driver.emplace(made->session->driver());
        for (int i = 0; i < 24 * 60 && !made->session->viewOpen(); ++i) made->driver->frame();
        if (!made->session->viewOpen()) made.reset();
        return made;
    }();
    return c.get();
}

void advance(Client& c, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 24) c.driver->frame();
}

const app::RegisteredViews& views() {
    static const app::RegisteredViews v;
    return v;
}

// Opens the view with `open`, lets its opening tweens end, then times frames.
template <class Open>
void frames(benchmark::State& state, Open open) {
    Client* c = client();
    if (!c) {
        state.SkipWithError("the client did not start (demo assets not built?)");
        return;
    }
    com::dialog::DialogMgr::instance()->closeAllDialog();
    advance(*c, 0.1);
    engine::Ptr<engine::DisplayObject> view;
    try {
        view = open();
    } catch (const engine::Error& e) {
        state.SkipWithError(e.what());
        return;
    }
    advance(*c, 0.6);
    for (auto _ : state) c->driver->frame();
    state.counters["draw_calls"] = c->session->app().renderer().drawCallsLastFrame();
    com::dialog::DialogMgr::instance()->closeAllDialog();
    if (view && view->parent() == com::dialog::DialogMgr::instance()->layer().get())
        view->removeFromParent(true);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const std::string& name : views().names())
        benchmark::RegisterBenchmark(("BM_View/" + name).c_str(), [name](benchmark::State& s) {
            frames(s, [&] { return views().open(name); });
        })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TownWithMessageDialog", [](benchmark::State& s) {
        frames(s, [] {
            views().open("CityFace");
            return com::dialog::DialogMgr::instance()->openByName("MsgDialog",
                                                                  std::string("Your bag is full"));
        });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
