#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/Game.h"
#include "client/GameStartGoogle_En.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/common/Config.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpServerList.h"
#include "client/shell/ShellFixture.h"
#include "client/support/ClientStage.h"
#include "devserver/DevServer.h"
#include "engine/app/Application.h"
#include "engine/ui/TextInput.h"

namespace clienttest {

// The built demo data bundle.
inline std::filesystem::path demoBundle() {
    return std::filesystem::path(GAME_BINARY_DIR) / "assets/data/data_google_en_2_0_9.dat";
}

// The edition headless against the embedded stand-in server, with the demo texts and data bundle in a
// fresh asset folder; each test starts its own application.
class EditionRun : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        shelltest::resetShell();
        for (const char* f : {"config.xml", "languagepack.xml"})
            fs::copy_file(
                fs::path(GAME_SOURCE_DIR) / "content/demo/other" / f, dir / "assets/other" / f,
                (fs::create_directories(dir / "assets/other"), fs::copy_options::overwrite_existing));
        fs::create_directories(dir / "assets/data");
        // The chapter map layouts, so that the map's pages show them.
        const fs::path maps = fs::path(GAME_BINARY_DIR) / "assets/maps";
        if (fs::exists(maps))
            fs::copy(maps, dir / "assets/maps",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (fs::exists(demoBundle()))
            fs::copy_file(demoBundle(), dir / "assets/data/data_google_en_2_0_9.dat");
        Game::firstScene = com::scene::SceneMgr::SceneClass::of<game::scene::LoginLoadingScene>();
        // New accounts reach the town without the new-player guide unless a test asks for it.
        game::common::Config::forceNewPass = true;
    }
    void TearDown() override {
        game::net::GameSocket::instance()->close(true);
        // What the accounts of the test left, as a logout drops it.
        com::singleton::AccountState::resetAll();
        entry.reset();
        app.reset();
        server.reset();
        sdk::AccountManager::reset();
        sdk::HttpServerList::list_server.clear();
        sdk::HttpServerList::list_login.reset();
        com::langue::Langue::reset();
        game::data::DataDecompress::resetTables();
        shelltest::resetShell();
    }
    // Launches the edition against a new stand-in server.
    void start() {
        auto o = headless();
        o.profile = "android";
        app = std::make_unique<engine::Application>(o);
        app->device().setAssetFolder((dir / "assets").string());
        app->device().setStorageFolder((dir / "storage").string());
        app->device().setNetworkAvailable(true);
        server = std::make_unique<devserver::DevServer>(app->ioLoop(), serverSettings);
        GameStartGoogle_En::settings = server->clientSettings().shared;
        com::net::SettingsFile::active = server->clientSettings().shared;
        entry = std::make_unique<GameStartGoogle_En>(*app);
        entry->addedToStage();
    }
    // Steps the app frame by frame until done or a real-time deadline.
    bool runUntil(const std::function<bool()>& done, double seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            frame();
        }
        return true;
    }
    // Lets `seconds` of game time pass, however slow the machine: tweens that take a tap only once done
    // finish before the next tap.
    void settle(double seconds) {
        for (long i = std::lround(seconds * 24); i > 0; --i) frame();
    }
    void frame() {
        app->step(1.0 / 24);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A tap through the stage's hit test at the centre of the object.
    void tap(const engine::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapAt(float x, float y) {
        app->stage().processTouch(engine::TouchPhase::Began, x, y);
        app->stage().processTouch(engine::TouchPhase::Ended, x, y);
        frame();
    }
    // Registers an account through the registration dialog and plays on to the town.
    bool registerToTown(const std::string& account, const std::string& password) {
        using game::view::login::SelectServerDlg;
        using game::view::login::UserRegisterDlg;
        auto mgr = com::dialog::DialogMgr::instance();
        if (!runUntil(
                [&] { return mgr->getDlg<SelectServerDlg>() && mgr->getDlg<SelectServerDlg>()->cur_server; }))
            return false;
        mgr->getDlg<SelectServerDlg>()->onRegisterButton();
        if (!runUntil([&] { return mgr->getDlg<UserRegisterDlg>() != nullptr; })) return false;
        auto reg = mgr->getDlg<UserRegisterDlg>();
        reg->input_user->setText(account);
        reg->input_pwd1->setText(password);
        reg->input_pwd2->setText(password);
        reg->submit();
        if (!runUntil([&] { return scene<game::view::city::CityFace>() != nullptr; })) return false;
        // A new account's first day of the seven-day sign-in is claimable: its dialog opens over the
        // town; it is closed unclaimed so that the town takes the touches.
        auto signIn = [&]() -> engine::Ptr<com::dialog::Dialog> {
            for (const auto& d : mgr->openList())
                if (d && d->name() == "LoginRewardDlg") return d;
            return nullptr;
        };
        if (runUntil([&] { return signIn() != nullptr; }, 5)) signIn()->close();
        return true;
    }
    template <class T>
    std::shared_ptr<T> scene() {
        return std::dynamic_pointer_cast<T>(com::scene::SceneMgr::instance()->getCurScene());
    }

    shelltest::TempDir dir;
    // The stand-in server's settings for start() (a test may turn on game-master commands).
    devserver::DevSettings serverSettings;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<GameStartGoogle_En> entry;
};

}  // namespace clienttest
