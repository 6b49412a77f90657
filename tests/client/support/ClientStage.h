#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/LocalShareManager.h"
#include "engine/app/Application.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace clienttest {

// Options of a headless 960 x 640 application.
inline engine::Application::Options headless(int width = 960, int height = 640) {
    engine::Application::Options o;
    o.headless = true;
    o.width = width;
    o.height = height;
    return o;
}

// The text of the roll tip while it shows, else empty.
inline std::string rollTipText() {
    auto tip = com::utils::RollTips::tips();
    return tip && tip->parent() ? tip->textField()->text() : std::string();
}

// The process's headless 960 x 640 application for the stage below.
inline engine::Application& stageApp() {
    static engine::Application application(headless());
    return application;
}

// The stage every client test program shares: a headless application kept for the process, the framework
// attached to its frame clock and stage, a 960 x 640 screen, clean observers and registries, the program's
// language pack and, when asked, the scene and panel layers with the scene and dialog managers on them.
// A program's fixture derives from it (with the shared application, or one of its own), adds its own state
// and calls SetUp/TearDown of this class.
template <engine::Application& (*App)() = stageApp>
class ClientStage : public ::testing::Test {
public:
    // None: no layers and no managers on them. Reused: the layers, with the scene and dialog managers the
    // process keeps re-initialised on them. Fresh: the same with the managers and the view dispatcher made
    // anew.
    enum class Layers { None, Reused, Fresh };

protected:
    explicit ClientStage(const char* pack, Layers layers = Layers::Fresh) : pack_(pack), layers_(layers) {}

    void SetUp() override {
        auto& a = App();
        a.juggler().purge();
        a.stage().removeChildren();
        com::view::ViewRuntime::attach(&a.juggler(), &a.stage());
        com::view::ViewRuntime::started = true;
        com::view::ViewRuntime::guideGotoNext = {};
        com::view::ViewRuntime::guideSendNextServerStep = {};
        com::view::ViewRuntime::sendData = {};
        // The new-player guide runs only in the tests that ask for it.
        game::common::Config::forceNewPass = true;
        game::common::Constants::applyScreen(960, 640);
        game::common::Constants::FullScreenWidth = 960;
        game::common::Constants::FullScreenHeight = 640;
        com::mvc::Facade::clearObservers();
        game::manager::ZRFunctionManager::clear();
        com::langue::Langue::initFromText(pack_);
        // The encrypted store goes to a folder of this process, never to the working folder that
        // parallel test runs share.
        if (game::utils::LocalShareManager::storeFolder.empty() &&
            game::utils::ConverURL::storageFolder.empty())
            game::utils::LocalShareManager::storeFolder =
                std::filesystem::temp_directory_path() / ("client-store-" + std::to_string(::getpid()));
        if (layers_ == Layers::None) return;
        if (layers_ == Layers::Fresh) {
            com::singleton::Singleton::remove<com::dialog::DialogMgr>();
            com::singleton::Singleton::remove<com::scene::SceneMgr>();
            com::singleton::Singleton::remove<com::view::ViewDispatcher>();
        }
        sceneLayer = std::make_shared<engine::Sprite>();
        panelLayer = std::make_shared<engine::Sprite>();
        a.stage().addChild(sceneLayer);
        a.stage().addChild(panelLayer);
        com::scene::SceneMgr::instance()->init(sceneLayer);
        com::dialog::DialogMgr::instance()->init(panelLayer);
    }
    void TearDown() override {
        auto& a = App();
        if (layers_ != Layers::None) com::dialog::DialogMgr::instance()->closeAllDialog();
        // The tip and the busy indicator live for the process: taken off, never disposed.
        com::utils::ShowLoader::remove();
        if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
        a.stage().removeChildren(0, -1, true);
        a.juggler().purge();
        com::mvc::Facade::clearObservers();
        game::manager::ZRFunctionManager::clear();
    }

    static engine::Application& app() { return App(); }
    // Moves the frame clock in steps of one frame at 24 fps, the last one shorter.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) App().step(1.0 / 24);
    }
    static void advance(double seconds) {
        const double frame = 1.0 / 24;
        while (seconds > 1e-9) {
            const double s = seconds < frame ? seconds : frame;
            App().step(s);
            seconds -= s;
        }
    }
    static void touch(engine::TouchPhase phase, float x, float y) { App().stage().processTouch(phase, x, y); }
    static void tap(float x, float y) {
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Ended, x, y);
    }
    // A drag from (x, y) by dy in two moves, lifted where it ends.
    static void flick(float x, float y, float dy) {
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Moved, x, y + dy / 2);
        touch(engine::TouchPhase::Moved, x, y + dy);
        touch(engine::TouchPhase::Ended, x, y + dy);
    }
    static std::string tipText() { return rollTipText(); }

    engine::Ptr<engine::Sprite> sceneLayer;
    engine::Ptr<engine::Sprite> panelLayer;

private:
    const char* pack_;
    Layers layers_;
};

}  // namespace clienttest
