// Frames of the start-up screens drawn with the built demo atlases: the login scene, and a message dialog
// over the town. The "draw_calls" counter is the renderer's draw calls per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/sdk/HttpServerList.h"
#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

namespace {

// Builds the one application that all benchmarks share, on the first call. The two statics
// initialise in order, so the set-up in the second can already use the application; later calls
// skip both and return the same object.
engine::Application& app() {
    static engine::Application application([] {
        // The last argument 0 keeps a driver already set in the environment. Both must be set
        // before the Application is constructed, since SDL picks its drivers when its subsystems
        // start.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Application::Options o;
        o.headless = true;
        o.width = 960;
        o.height = 640;
        return o;
    }());
    static const bool ready = [] {
        com::view::ViewRuntime::attach(&application.juggler(), &application.stage());
        com::view::ViewRuntime::started = true;
        game::common::Constants::applyScreen(960, 640);
        std::ifstream pack(std::string(GAME_BINARY_DIR) + "/assets/other/languagepack.xml");
        com::langue::Langue::initFromText(
            {std::istreambuf_iterator<char>(pack), std::istreambuf_iterator<char>()});
        game::dialog::CommonDialogs::install();
        auto assets = game::manager::AssetMgr::instance();
        for (const char* folder : {"loginUi", "ui"})
            assets->enqueue(std::string(GAME_BINARY_DIR) + "/assets/" + folder);
        bool done = false;
        // The callback sets done once the ratio reaches 1, and the loop below drives the loading
        // by polling. After 1000 polls without that, ready becomes false and the process aborts
        // instead of timing screens whose atlases did not load.
        assets->loadQueue([&](double ratio) { done = ratio >= 1; });
        for (int i = 0; i < 1000 && !done; ++i) assets->poll();
        sdk::HttpServerList::list_server = sdk::HttpServerList::parseServerList(
            "Aldermoor|1|127.0.0.1|9001|1|\nBrightwater|2|127.0.0.1|9002|2|");
        return done;
    }();
    if (!ready) std::abort();
    return application;
}

// A fresh stage with the scene and panel layers (Google Benchmark calls a benchmark several times).
void resetStage() {
    auto& a = app();
    // Dialogs are closed while their manager still exists; removing the singletons below makes the
    // next instance() calls start with new managers, which then get the new layers.
    com::dialog::DialogMgr::instance()->closeAllDialog();
    a.stage().removeChildren(0, -1, true);
    a.juggler().purge();
    com::singleton::Singleton::remove<com::dialog::DialogMgr>();
    com::singleton::Singleton::remove<com::scene::SceneMgr>();
    auto scenes = std::make_shared<engine::Sprite>();
    auto panels = std::make_shared<engine::Sprite>();
    a.stage().addChild(scenes);
    // Added after the scene layer, so dialogs draw on top of the scene.
    a.stage().addChild(panels);
    com::scene::SceneMgr::instance()->init(scenes);
    com::dialog::DialogMgr::instance()->init(panels);
}

// Steps one second of app time (24 frames of 1/24 s) outside the timed loop, then times one 1/60 s
// step per iteration. The counter is read after the loop, so it holds the last frame's draw calls,
// not an average.
void frames(benchmark::State& state) {
    for (int i = 0; i < 24; ++i) app().step(1.0 / 24);  // the opening tweens end
    for (auto _ : state) app().step(1.0 / 60);
    state.counters["draw_calls"] = app().renderer().drawCallsLastFrame();
}

void BM_LoginScene(benchmark::State& state) {
    resetStage();
    // Needs resetStage first, which gives SceneMgr the layer it works with. Index 1 below is the
    // second entry of the list parsed in app(), Brightwater.
    com::scene::SceneMgr::instance()->changeScene<game::scene::LoginScene>();
    // The server the list reply would select, with its badge and name.
    if (auto select = com::dialog::DialogMgr::instance()->getDlg<game::view::login::SelectServerDlg>())
        select->selectServer(sdk::HttpServerList::list_server.at(1));
    frames(state);
}
BENCHMARK(BM_LoginScene)->Unit(benchmark::kMicrosecond);

// The town is opened before the dialog and stays on the stage, so each timed frame covers both.
void BM_MessageDialogOverTown(benchmark::State& state) {
    resetStage();
    com::scene::SceneMgr::instance()->changeScene<game::view::city::CityFace>();
    com::dialog::DialogMgr::instance()->openByName("MsgDialog", std::string("Your bag is full"));
    frames(state);
}
BENCHMARK(BM_MessageDialogOverTown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
