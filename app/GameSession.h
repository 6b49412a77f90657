#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScenarioDriver.h"
#include "engine/app/Application.h"

class GameStartGoogle_En;
class GameStartLoader;

namespace devserver {
class DevServer;
}

namespace app {

// One run of the client as the executable starts it: the application (window or headless), the storage
// folder, the embedded stand-in server with its world kept in the storage folder (--demo), the saved
// account, and the edition's entry, or one registered view on its own (--view). Headless script and
// view runs step the frame clock; the real-time timers then follow it, so that runs repeat exactly.
class BattleReplay;

class GameSession {
public:
    static constexpr const char* kWorldFile = "demo-world.json";

    explicit GameSession(CommandLine cmd);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Application& app() { return *app_; }
    devserver::DevServer* demoServer() { return demoServer_.get(); }
    const CommandLine& commandLine() const { return cmd_; }
    // --view: the view has opened (the start-up assets are loaded).
    bool viewOpen() const { return viewOpen_; }
    // The scenario driver over this session (the same one --script uses).
    ScenarioDriver driver();

    // Runs as the command line says (a script, a view, frames or seconds, or until the window closes),
    // then writes the dump and the screenshot asked for. Returns the exit status.
    int run();

private:
    void startDemoServer();
    void prepareAccount();
    void start();
    void startAfterAssets(std::function<void()> open);
    void waitForView(ScenarioDriver& driver);
    int runView(ScenarioDriver& driver);
    int runReplay(ScenarioDriver& driver);
    void writeExitFiles();

    CommandLine cmd_;
    bool stepped_ = false;
    std::shared_ptr<double> frameClock_ = std::make_shared<double>(0);
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<devserver::DevServer> demoServer_;
    std::unique_ptr<GameStartGoogle_En> entry_;
    std::shared_ptr<GameStartLoader> launcher_;
    std::unique_ptr<BattleReplay> replay_;
    bool viewOpen_ = false;
    std::string viewError_;
};

}  // namespace app
