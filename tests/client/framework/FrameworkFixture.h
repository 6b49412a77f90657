#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "engine/app/Application.h"

namespace framework_test {

inline engine::Application& app() {
    static engine::Application application([] {
        engine::Application::Options o;
        o.headless = true;
        o.width = 960;
        o.height = 640;
        return o;
    }());
    return application;
}

inline const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <!-- test texts -->
  <item id="buySuccess" value="Purchase succeeded"/>
  <item id="ranks" value="Bronze||Gold"/>
  <item id="NoPvp" value="Opens after stage *"/>
  <item id="diamendNotEnough" value="Not enough diamonds"/>
  <item id="notEnoughCoin" value="not enough coins"/>
</langue>)";

// A stage of 960 x 640 with the scene and panel layers, clean registries and the language pack.
class Framework : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = app();
        a.juggler().purge();
        a.stage().removeChildren();
        com::view::ViewRuntime::attach(&a.juggler(), &a.stage());
        com::view::ViewRuntime::started = true;
        com::view::ViewRuntime::guideGotoNext = {};
        com::view::ViewRuntime::guideSendNextServerStep = {};
        com::view::ViewRuntime::sendData = {};
        game::common::Constants::applyScreen(960, 640);
        game::common::Constants::FullScreenWidth = 960;
        game::common::Constants::FullScreenHeight = 640;
        com::mvc::Facade::clearObservers();
        game::manager::ZRFunctionManager::clear();
        com::singleton::Singleton::remove<com::dialog::DialogMgr>();
        com::singleton::Singleton::remove<com::scene::SceneMgr>();
        com::singleton::Singleton::remove<com::view::ViewDispatcher>();
        com::langue::Langue::initFromText(kPack);
        sceneLayer = std::make_shared<engine::Sprite>();
        panelLayer = std::make_shared<engine::Sprite>();
        a.stage().addChild(sceneLayer);
        a.stage().addChild(panelLayer);
        com::scene::SceneMgr::instance()->init(sceneLayer);
        com::dialog::DialogMgr::instance()->init(panelLayer);
    }
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        // The tip and the busy indicator live for the process: taken off, never disposed.
        com::utils::ShowLoader::remove();
        if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
        app().stage().removeChildren(0, -1, true);
        app().juggler().purge();
        com::mvc::Facade::clearObservers();
        game::manager::ZRFunctionManager::clear();
    }
    // Advances the frame clock in steps of one frame at 24 fps.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) app().step(1.0 / 24);
    }
    static void advance(double seconds) {
        const double frame = 1.0 / 24;
        while (seconds > 1e-9) {
            const double s = seconds < frame ? seconds : frame;
            app().step(s);
            seconds -= s;
        }
    }
    static void tap(float x, float y) {
        app().stage().processTouch(engine::TouchPhase::Began, x, y);
        app().stage().processTouch(engine::TouchPhase::Ended, x, y);
    }

    engine::Ptr<engine::Sprite> sceneLayer;
    engine::Ptr<engine::Sprite> panelLayer;
};

}  // namespace framework_test
