#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "client/GameStartGoogle_En.h"
#include "client/GameStartLoader.h"
#include "client/Main.h"
#include "client/com/net/SettingsFile.h"
#include "devserver/DevServer.h"
#include "devserver/DevSettings.h"
#include "engine/app/Application.h"
#include "engine/core/Error.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::CommandLine cmd;
    try {
        cmd = app::CommandLine::parse(args, app::CommandLine::Environment::fromProcess(argv[0]));
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "game: %s\n%s", e.what(), app::CommandLine::usage().c_str());
        return 2;
    }
    if (cmd.help) {
        std::fputs(app::CommandLine::usage().c_str(), stdout);
        return 0;
    }
    try {
        engine::Application::Options options;
        if (cmd.headless) {
            options.headless = true;
            // Offscreen runs play no sound: the audio engine's silent driver keeps its clock.
            setenv("SDL_AUDIODRIVER", "dummy", 0);
        }
        options.width = cmd.width;
        options.height = cmd.height;
        options.profile = cmd.desktop ? "desktop" : "android";
        options.keepLastFrame = !cmd.screenshot.empty();
        options.clearColor = {0x00, 0x00, 0x02, 0xff};
        if (!cmd.settings.empty())
            com::net::SettingsFile::active = GameStartGoogle_En::settings =
                com::net::SettingsFile::load(cmd.settings);

        engine::Application application(options);
        application.device().setAssetFolder(cmd.assets);
        application.device().setStorageFolder(cmd.storage);
        std::error_code ec;
        std::filesystem::create_directories(cmd.storage, ec);
        if (ec)
            std::fprintf(stderr, "game: storage folder '%s': %s\n", cmd.storage.c_str(),
                         ec.message().c_str());
        // The stand-in game server and web services, on free loopback ports, polled by this loop.
        std::unique_ptr<devserver::DevServer> demoServer;
        if (cmd.demo) {
            devserver::DevSettings ds;
            ds.shared = GameStartGoogle_En::settings;
            ds.content = cmd.assets;
            demoServer = std::make_unique<devserver::DevServer>(application.ioLoop(), ds);
            com::net::SettingsFile::active = GameStartGoogle_En::settings =
                demoServer->clientSettings().shared;
            std::printf("game: stand-in server: game port %d, web services %s\n",
                        GameStartGoogle_En::settings.game_port,
                        GameStartGoogle_En::settings.web_base.c_str());
        }

        std::unique_ptr<GameStartGoogle_En> entry;
        auto startEntry = [&](int version, const std::string& module) {
            entry = std::make_unique<GameStartGoogle_En>(application);
            entry->addedToStage();
            if (version > 0) {
                entry->updateVersion(version);
                entry->updateSwf(module);
            }
        };
        std::shared_ptr<GameStartLoader> launcher;
        if (cmd.launcher) {
            GameStartGoogle_En::editionSettings();
            Main::attachPlatform(application);
            launcher = GameStartLoader::create(application, {}, startEntry);
            launcher->start();
        } else {
            startEntry(0, {});
        }
        application.runUntil(cmd.frames, cmd.seconds);
        application.quit();
        if (!cmd.screenshot.empty()) {
            application.screenshot(cmd.screenshot);
            std::printf("game: screenshot written to %s\n", cmd.screenshot.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
    return 0;
}
