#include "app/GameSession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/BattleReplay.h"
#include "app/DisplayDump.h"
#include "app/RegisteredViews.h"
#include "app/SavedAccount.h"
#include "client/GameStartGoogle_En.h"
#include "client/GameStartLoader.h"
#include "client/Main.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/scene/BaseScene.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/common/Config.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/utils/ConverURL.h"
#include "client/sdk/TestStore.h"
#include "devserver/DevServer.h"
#include "devserver/DevSettings.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The edition without its account-session request: a view opened alone talks to no server.
class ViewEntry final : public GameStartGoogle_En {
public:
    using GameStartGoogle_En::GameStartGoogle_En;

protected:
    void changeYingxiong() override { GameStartAndroidBase::changeYingxiong(); }
};

}  // namespace

GameSession::GameSession(CommandLine cmd) : cmd_(std::move(cmd)) {
    stepped_ = cmd_.headless && (!cmd_.script.empty() || !cmd_.view.empty() || !cmd_.replay.empty());
    if (!cmd_.replay.empty()) replay_ = std::make_unique<BattleReplay>(cmd_.replay);
    game::common::Config::forceNewPass = cmd_.noGuide;
    engine::Application::Options options;
    if (cmd_.headless) {
        options.headless = true;
        // Offscreen runs play no sound: the audio engine's silent driver keeps its clock.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (stepped_) {
        const auto base = std::chrono::steady_clock::now();
        options.timerClock = engine::Clock([base, clock = frameClock_] {
            return base + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(*clock));
        });
    }
    options.width = cmd_.width;
    options.height = cmd_.height;
    options.profile = cmd_.desktop ? "desktop" : "android";
    options.keepLastFrame = !cmd_.screenshot.empty() || !cmd_.script.empty();
    options.clearColor = {0x00, 0x00, 0x02, 0xff};
    if (!cmd_.settings.empty())
        com::net::SettingsFile::active = GameStartGoogle_En::settings =
            com::net::SettingsFile::load(cmd_.settings);

    app_ = std::make_unique<engine::Application>(options);
    app_->device().setAssetFolder(cmd_.assets);
    app_->device().setStorageFolder(cmd_.storage);
    if (cmd_.noWifi) app_->device().setWifi(false);
    std::error_code ec;
    fs::create_directories(cmd_.storage, ec);
    if (ec)
        std::fprintf(stderr, "game: storage folder '%s': %s\n", cmd_.storage.c_str(), ec.message().c_str());
    Main::attachPlatform(*app_);
    if (stepped_) {
        // Asset loading by file count, not by time spent, so that it takes the same frames every run.
        game::manager::AssetMgr::instance()->setSliceBudget(std::chrono::hours(1), 16);
    }
    if (cmd_.demo && cmd_.view.empty() && cmd_.replay.empty()) {
        startDemoServer();
        sdk::TestStore::install();
    }
    prepareAccount();
    start();
}

GameSession::~GameSession() {
    game::scene::LoginLoadingScene::hooks.loaded = nullptr;
    launcher_.reset();
    entry_.reset();
    demoServer_.reset();
    sdk::TestStore::uninstall();
    app_.reset();
}

void GameSession::startDemoServer() {
    devserver::DevSettings ds;
    ds.shared = GameStartGoogle_En::settings;
    ds.content = cmd_.assets;
    ds.stateFile = (fs::path(cmd_.storage) / kWorldFile).string();
    ds.allowGm = cmd_.allowGm;
    try {
        demoServer_ = std::make_unique<devserver::DevServer>(app_->ioLoop(), ds);
    } catch (const engine::Error& e) {
        // A damaged world is kept aside, not overwritten, and the demo starts with a new one.
        if (!fs::exists(ds.stateFile)) throw;
        const std::string aside = ds.stateFile + ".damaged";
        std::error_code ec;
        fs::rename(ds.stateFile, aside, ec);
        if (ec) throw;
        std::fprintf(stderr, "game: %s; kept as %s, starting a new demo world\n", e.what(), aside.c_str());
        demoServer_ = std::make_unique<devserver::DevServer>(app_->ioLoop(), ds);
    }
    com::net::SettingsFile::active = GameStartGoogle_En::settings = demoServer_->clientSettings().shared;
    std::printf("game: stand-in server: game port %d, web services %s\n",
                GameStartGoogle_En::settings.game_port, GameStartGoogle_En::settings.web_base.c_str());
}

void GameSession::prepareAccount() {
    if (!cmd_.view.empty() || replay_) return;
    if (!cmd_.account.empty()) {
        const SavedAccount account = SavedAccount::normalised(cmd_.account, cmd_.password);
        account.save();
        if (demoServer_ && account.ensureOn(demoServer_->world()))
            std::printf("game: account %s created on the stand-in server\n", account.name.c_str());
        std::printf("game: logging in automatically as %s\n", account.name.c_str());
        return;
    }
    if (!demoServer_ || !cmd_.demoAccount) return;
    if (auto saved = SavedAccount::load()) {
        // An account saved before the world was kept (or with another storage) is made known again.
        if (saved->ensureOn(demoServer_->world()))
            std::printf("game: account %s created again on the stand-in server\n", saved->name.c_str());
        SavedAccount::enableAutoLogin();
        std::printf("game: logging in automatically as %s\n", saved->name.c_str());
        return;
    }
    // A store that lost its account (damaged, replaced, never written) gets the world's demo account
    // back rather than one more account beside it.
    if (auto recovered = SavedAccount::recoverDemo(demoServer_->world())) {
        recovered->save();
        std::printf("game: the local store held no account; recovered the demo account %s\n",
                    recovered->name.c_str());
        return;
    }
    const SavedAccount demo = SavedAccount::newDemo(demoServer_->world());
    demo.save();
    demo.ensureOn(demoServer_->world());
    std::printf("game: registered the demo account %s\n", demo.name.c_str());
}

// Without a server: once the login loading scene has its assets, the folders the game loading scene adds
// (town, icons, effects) load too, so that what opens looks as it does in the game; then `open` runs
// once. A failure is kept for the run loop to report.
void GameSession::startAfterAssets(std::function<void()> open) {
    game::scene::LoginLoadingScene::hooks.loaded = [this, open = std::move(open)] {
        auto assets = game::manager::AssetMgr::instance();
        for (const auto& p : game::scene::GameLoadingScene::assetPaths())
            assets->enqueue(game::utils::ConverURL::conver(p).string());
        assets->loadQueue([this, open, begun = false](double ratio) mutable {
            if (ratio < 1 || std::exchange(begun, true)) return;
            try {
                open();
                viewOpen_ = true;
            } catch (const std::exception& e) {
                viewError_ = e.what();
            }
        });
    };
    entry_ = std::make_unique<ViewEntry>(*app_);
    entry_->addedToStage();
}

void GameSession::start() {
    std::fflush(stdout);
    if (replay_) {
        startAfterAssets([this] { replay_->begin(cmd_.trace); });
        return;
    }
    if (!cmd_.view.empty()) {
        if (!RegisteredViews().contains(cmd_.view))
            throw engine::Error("no registered view '" + cmd_.view + "'");
        startAfterAssets([this] {
            const RegisteredViews views;
            // Dialogs and components stand alone on an empty scene, not over the loading scene.
            if (views.kind(cmd_.view) != "scene")
                com::scene::SceneMgr::instance()->changeScene<com::scene::BaseScene>();
            views.open(cmd_.view);
        });
        return;
    }
    auto startEntry = [this](int version, const std::string& module) {
        entry_ = std::make_unique<GameStartGoogle_En>(*app_);
        entry_->addedToStage();
        if (version > 0) {
            entry_->updateVersion(version);
            entry_->updateSwf(module);
        }
    };
    if (cmd_.launcher) {
        GameStartGoogle_En::editionSettings();
        Main::attachPlatform(*app_);
        launcher_ = GameStartLoader::create(*app_, {}, startEntry);
        launcher_->start();
    } else {
        startEntry(0, {});
    }
}

ScenarioDriver GameSession::driver() {
    ScenarioDriver::Options o;
    o.outDir = cmd_.out;
    o.headless = app_->headless();
    if (stepped_) o.frameClock = frameClock_;
    o.focus = [] { return Main::current() ? Main::current()->focus() : nullptr; };
    o.server = [this](const std::string& action) {
        if (!demoServer_) throw engine::Error("no stand-in server runs (no --demo)");
        // "version REPLY": the web services' answer to the version check from now on.
        if (action.rfind("version ", 0) == 0)
            demoServer_->web().setVersionReply(action.substr(8));
        else
            demoServer_->game().act(action);
    };
    return ScenarioDriver(*app_, o);
}

void GameSession::waitForView(ScenarioDriver& driver) {
    // Until the assets are loaded and the view is open.
    for (int i = 0; !viewOpen_; ++i) {
        if (!viewError_.empty()) throw engine::Error(viewError_);
        if (i > 60 * 24) throw engine::Error("view '" + cmd_.view + "' did not open within 60 s");
        driver.frame();
    }
    std::printf("game: view %s open\n", cmd_.view.c_str());
    std::fflush(stdout);
}

int GameSession::runView(ScenarioDriver& driver) {
    waitForView(driver);
    if (stepped_ || cmd_.frames) {
        for (int i = 0; i < cmd_.frames.value_or(2); ++i) driver.frame();
        if (stepped_) return 0;
    }
    app_->runUntil(std::nullopt, cmd_.seconds);
    return 0;
}

int GameSession::runReplay(ScenarioDriver& driver) {
    // Ten minutes of frame time at most: playback always ends well before.
    for (int i = 0; !replay_->finished(); ++i) {
        if (!viewError_.empty()) throw engine::Error(viewError_);
        if (i > 10 * 60 * 24) throw engine::Error("replay did not end within 10 minutes of battle");
        driver.frame();
    }
    for (int i = 0; i < cmd_.frames.value_or(2); ++i) driver.frame();
    return 0;
}

int GameSession::run() {
    int status = 0;
    ScenarioDriver d = driver();
    if (replay_) {
        status = runReplay(d);
    } else if (!cmd_.script.empty()) {
        if (!cmd_.view.empty()) waitForView(d);
        status = d.runFile(cmd_.script);
    } else if (!cmd_.view.empty())
        status = runView(d);
    else
        app_->runUntil(cmd_.frames, cmd_.seconds);
    app_->quit();
    writeExitFiles();
    return status;
}

void GameSession::writeExitFiles() {
    if (!cmd_.screenshot.empty()) {
        app_->screenshot(cmd_.screenshot);
        std::printf("game: screenshot written to %s\n", cmd_.screenshot.c_str());
    }
    if (!cmd_.dump.empty()) {
        DisplayDump::write(app_->stage(), cmd_.dump);
        std::printf("game: display tree written to %s\n", cmd_.dump.c_str());
    }
}

}  // namespace app
