// Frames of every registered view (app::RegisteredViews: scenes, dialogs, components), of a message
// dialog over the town and of the battle scene with 18 units, on the client started as `game --headless
// --view` starts it: the headless software renderer at 960 x 640 with the built demo assets. Each benchmark's
// time is one frame (update and draw); "draw_calls" is the renderer's draw calls in that frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleReplay.h"
#include "app/GameSession.h"
#include "app/RegisteredViews.h"
#include "app/ScenarioDriver.h"
#include "bench/Battle18Units.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/BaseScene.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/manager/AssetMgr.h"
#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontRegistry.h"

namespace {

struct Client {
    std::filesystem::path storage;
    std::unique_ptr<app::GameSession> session;
    std::optional<app::ScenarioDriver> driver;
    // What the dialog layer holds of its own once started; anything else on it is left from a view.
    std::vector<engine::DisplayObject*> layerOwn;
    ~Client() {
        driver.reset();
        session.reset();
        std::filesystem::remove_all(storage);
    }
};

const app::RegisteredViews& views() {
    static const app::RegisteredViews v;
    return v;
}

// Started on first use, so that listing the benchmarks starts nothing.
Client* client() {
    static std::unique_ptr<Client> c = [] {
        namespace fs = std::filesystem;
        auto made = std::make_unique<Client>();
        const fs::path assets = fs::path(BENCH_BINARY_DIR) / "assets";
        made->storage = fs::temp_directory_path() / ("screens_bench_" + std::to_string(::getpid()));
        made->session = std::make_unique<app::GameSession>(
            app::CommandLine::parse({"--headless", "--no-guide", "--size", "960x640", "--view", "CurrencyBar",
                                     "--assets", assets.string(), "--storage", made->storage.string()},
                                    {BENCH_BINARY_DIR "/bin", std::nullopt, "/nonexistent"}));
        made->driver.emplace(made->session->driver());
        for (int i = 0; i < 24 * 60 && !made->session->viewOpen(); ++i) made->driver->frame();
        if (!made->session->viewOpen()) return std::unique_ptr<Client>();
        // The bar the start opened would otherwise stay over every later view.
        if (auto layer = com::dialog::DialogMgr::instance()->layer())
            if (auto bar = layer->getChildByName("CurrencyBar")) bar->removeFromParent(true);
        if (auto layer = com::dialog::DialogMgr::instance()->layer())
            for (int i = 0; i < layer->numChildren(); ++i)
                made->layerOwn.push_back(layer->getChildAt(i).get());
        return made;
    }();
    return c.get();
}

void advance(Client& c, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 24) c.driver->frame();
}

// Opens the view with `open` as `game --view` opens it (a dialog or component alone on an empty scene,
// unless `onScene`), lets its opening tweens end, then times frames.
template <class Open>
void frames(benchmark::State& state, std::string file, bool onScene, Open open) {
    Client* c = client();
    if (!c) {
        state.SkipWithError("the client did not start (demo assets not built?)");
        return;
    }
    com::dialog::DialogMgr::instance()->closeAllDialog();
    // Components that a view put on the dialog layer and that stayed (a view that opened more than one).
    if (auto layer = com::dialog::DialogMgr::instance()->layer())
        for (int i = layer->numChildren() - 1; i >= 0; --i)
            if (std::find(c->layerOwn.begin(), c->layerOwn.end(), layer->getChildAt(i).get()) ==
                c->layerOwn.end())
                layer->getChildAt(i)->removeFromParent();
    if (!onScene) com::scene::SceneMgr::instance()->changeScene<com::scene::BaseScene>();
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
    auto& renderer = c->session->app().renderer();
    // SCREENS_BENCH_SHOTS=DIR keeps a picture of each timed frame, to see what was measured.
    if (const char* dir = std::getenv("SCREENS_BENCH_SHOTS")) {
        std::replace_if(
            file.begin(), file.end(), [](char ch) { return ch == '/' || ch == ':'; }, '_');
        renderer.screenshot((std::filesystem::path(dir) / (file + ".png")).string());
        c->driver->dump((std::filesystem::path(dir) / (file + ".txt")).string());
    }
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    // Pages of text, the room below the common atlas's art counting as one: more than one means that some
    // texts no longer draw with that art.
    state.counters["text_pages"] =
        static_cast<double>(game::manager::AssetMgr::instance()->fonts()->textAtlas().pageCount());
    // Why each batch ended, for the views still over their goal.
    for (int i = 0; i < engine::SdlRenderer::kFlushReasons; ++i)
        if (const int n = renderer.flushReasonsLastFrame()[static_cast<std::size_t>(i)])
            state.counters[std::string("flush_") + engine::SdlRenderer::flushReasonName(
                                                       static_cast<engine::SdlRenderer::FlushReason>(i))] = n;
    com::dialog::DialogMgr::instance()->closeAllDialog();
    // A component stays where its opener put it; scenes go with the next scene change.
    if (view && view->parent() && !std::dynamic_pointer_cast<com::scene::BaseScene>(view))
        view->removeFromParent(true);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const std::string& name : views().names())
        benchmark::RegisterBenchmark(("BM_View/" + name).c_str(), [name](benchmark::State& s) {
            frames(s, "View_" + name, views().kind(name) == "scene", [&] { return views().open(name); });
        })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TownWithMessageDialog", [](benchmark::State& s) {
        frames(s, "TownWithMessageDialog", true, [] {
            views().open("CityFace");
            return com::dialog::DialogMgr::instance()->openByName("MsgDialog",
                                                                  std::string("Your bag is full"));
        });
    })->Unit(benchmark::kMicrosecond);
    // The battle scene with 18 units, started as `game --replay` starts one, timed two seconds into the
    // fight.
    benchmark::RegisterBenchmark("BM_Battle18Units", [](benchmark::State& s) {
        frames(s, "Battle18Units", true, [] {
            static std::unique_ptr<app::BattleReplay> replay = [] {
                const auto file = std::filesystem::temp_directory_path() /
                                  ("screens_bench_battle_" + std::to_string(::getpid()) + ".json");
                std::ofstream(file) << bench::battle18Units(true);
                auto made = std::make_unique<app::BattleReplay>(file.string());
                std::filesystem::remove(file);
                return made;
            }();
            replay->begin(false);
            advance(*client(), 2);
            return engine::Ptr<engine::DisplayObject>(com::scene::SceneMgr::instance()->getCurScene());
        });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
