#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/dragDrop/DragDropManager.h"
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
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/sdk/HttpServerList.h"
#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"

namespace art_test {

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

// The built demo language pack, so that captions and labels show as in the game.
inline std::string demoLanguagePack() {
    std::ifstream in(std::string(GAME_BINARY_DIR) + "/assets/other/languagepack.xml");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The atlas folders the start-up road loads, from the built demo assets, loaded once into the main asset
// manager (without placeholders: a missing name stays missing).
inline void loadDemoArt() {
    static bool loaded = false;
    if (loaded) return;
    auto assets = game::manager::AssetMgr::instance();
    assets->setPlaceholders(false);
    for (const char* folder : {"loginUi", "ui"})
        assets->enqueue(std::string(GAME_BINARY_DIR) + "/assets/" + folder);
    bool done = false;
    assets->loadQueue([&](double ratio) { done = ratio >= 1; });
    for (int i = 0; i < 1000 && !done; ++i) assets->poll();
    ASSERT_TRUE(done) << "the demo atlases did not load";
    ASSERT_FALSE(assets->getTextureAtlasNames().empty()) << "no atlas under " << GAME_BINARY_DIR << "/assets";
    loaded = true;
}

// A 960 x 640 headless stage with the scene and panel layers, the common dialogs registered, three servers
// in the list and the demo atlases loaded; the stand-in list starts empty.
class Art : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = app();
        a.juggler().purge();
        a.stage().removeChildren();
        com::view::ViewRuntime::attach(&a.juggler(), &a.stage());
        com::view::ViewRuntime::started = true;
        game::common::Constants::applyScreen(960, 640);
        game::common::Config::Device_Lan = "en";
        com::mvc::Facade::clearObservers();
        game::manager::ZRFunctionManager::clear();
        com::singleton::Singleton::remove<com::dialog::DialogMgr>();
        com::singleton::Singleton::remove<com::scene::SceneMgr>();
        com::singleton::Singleton::remove<com::view::ViewDispatcher>();
        com::langue::Langue::initFromText(demoLanguagePack());
        game::dialog::CommonDialogs::install();
        sdk::HttpServerList::list_server = sdk::HttpServerList::parseServerList(
            "Aldermoor|1|127.0.0.1|9001|1|\nBrightwater|2|127.0.0.1|9002|2|\nCinderfall|3|127.0.0.1|9003|3|");
        sdk::HttpServerList::list_login.reset();
        sceneLayer = std::make_shared<engine::Sprite>();
        panelLayer = std::make_shared<engine::Sprite>();
        a.stage().addChild(sceneLayer);
        a.stage().addChild(panelLayer);
        com::scene::SceneMgr::instance()->init(sceneLayer);
        com::dialog::DialogMgr::instance()->init(panelLayer);
        loadDemoArt();
        game::view::viewBase::LayoutKit::clearStandIns();
    }
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::utils::ShowLoader::remove();
        if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
        com::dragDrop::DragDropManager::reset();
        app().stage().removeChildren(0, -1, true);
        app().juggler().purge();
        com::mvc::Facade::clearObservers();
        game::manager::ZRFunctionManager::clear();
        sdk::HttpServerList::list_server.clear();
        sdk::HttpServerList::list_login.reset();
    }
    static void advance(double seconds) {
        const double frame = 1.0 / 24;
        for (; seconds > 1e-9; seconds -= frame) app().step(seconds < frame ? seconds : frame);
    }
    // Pictures under `root` shown at another size than their texture's, more than a pixel and 12 % off (a
    // layout that sizes a plain picture asks for a texture of that size), as "name WxH for wxh".
    static std::string resized(const engine::DisplayObjectContainer& root) {
        std::string out;
        for (const auto& child : root.children()) {
            if (auto image = std::dynamic_pointer_cast<engine::Image>(child);
                image && !image->name().empty()) {
                const auto& t = *image->texture();
                const float w = image->width(), h = image->height();
                auto off = [](float shown, float natural) {
                    return std::abs(shown - natural) > std::max(1.0f, natural * 0.12f);
                };
                if (off(w, t.width()) || off(h, t.height()))
                    out += (out.empty() ? "" : ", ") + image->name() + " " + std::to_string(int(t.width())) +
                           "x" + std::to_string(int(t.height())) + " for " + std::to_string(int(w)) + "x" +
                           std::to_string(int(h));
            }
            if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child)) {
                const auto inner = resized(*c);
                if (!inner.empty()) out += (out.empty() ? "" : ", ") + inner;
            }
        }
        return out;
    }
    // The names that got a stand-in, comma-separated.
    static std::string standIns() {
        std::string out;
        for (const auto& n : game::view::viewBase::LayoutKit::standIns())
            out += (out.empty() ? "" : ", ") + n;
        return out;
    }

    engine::Ptr<engine::Sprite> sceneLayer;
    engine::Ptr<engine::Sprite> panelLayer;
};

}  // namespace art_test
