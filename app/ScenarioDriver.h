#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/geom/Point.h"

namespace engine {
class FocusManager;
}

namespace app {

// Runs scenario scripts against a running application, the way a player uses it: touches through SDL
// mouse events and the stage's hit test, typing as SDL text-input events through the app's event queue.
// Headless, each frame advances the frame clock by exactly 1/frame rate and then polls the network and
// the in-process server until nothing is in flight, so a script gives the same result on every run; in
// a window the frames follow the real clock.
//
// Script: one command a line; a line whose first non-blank character is '#' is a comment.
//   wait S | until PATH [S] | tap PATH | tap-at X Y | hold PATH S | drag PATH DX DY [S] | swipe DX DY
//   type TEXT | key NAME | shot FILE | dump FILE | log TEXT | expect PATH | expect-not PATH
//   expect-text TEXT
// PATH: see DisplayPath. FILE: relative to the output folder.
class ScenarioDriver {
public:
    // A command that failed; what() says what.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Options {
        std::string outDir = ".";
        bool headless = true;
        // Headless: advanced by every frame (the time source of the app's real-time timers).
        std::shared_ptr<double> frameClock;
        // The stage's focus manager, when there is one: `type` then fails without a focused input.
        std::function<engine::FocusManager*()> focus;
        // Default time limit of `until`.
        double untilSeconds = 10;
        // The embedded stand-in server's test actions (`server code 1003`); unset without one.
        std::function<void(const std::string& action)> server;
    };

    static constexpr int kFailed = 3;     // a command failed
    static constexpr int kBadScript = 2;  // the script cannot be read or has a line that is no command

    ScenarioDriver(engine::Application& app, Options options);

    // Runs the script; a failing command prints "SCRIPT:LINE: what failed" on stderr and writes fail.png
    // and fail.txt into the output folder. Returns 0, kFailed or kBadScript.
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& scriptName);
    // One script line (a comment or blank does nothing); throws Failure, or engine::Error for a line that
    // is no command.
    void run(const std::string& line);
    // Parses the line as run() would, without acting; throws engine::Error for a line that is no command.
    void check(const std::string& line);

    // The commands, for tests written in C++; each throws Failure.
    void wait(double seconds);
    void until(const std::string& path, double seconds);
    void tap(const std::string& path);
    void hold(const std::string& path, double seconds);
    void drag(const std::string& path, float dx, float dy, double seconds = 0.5);
    void swipe(float dx, float dy);
    // A tap at a stage point, on whatever is there (a dark background, say).
    void tapAt(float x, float y);
    void type(const std::string& text);
    void key(const std::string& name);
    void shot(const std::string& file);
    void dump(const std::string& file);
    void expect(const std::string& path);
    void expectNot(const std::string& path);
    void expectText(const std::string& text);

    // One frame (headless: stepped, then the network settles).
    void frame();
    // Polls the busy sources of the loop until none is busy (within a real-time limit).
    static void settle(engine::IoLoop& loop, std::chrono::milliseconds limit);
    // fail.png and fail.txt into the output folder.
    void writeFailureFiles();
    std::string outPath(const std::string& file) const;

private:
    engine::DisplayObject& visibleMatch(const std::string& command, const std::string& path);
    engine::Point tapPoint(const std::string& command, const std::string& path);
    void pushMouse(std::uint32_t type, engine::Point stagePoint);
    void press(const std::string& command, const std::string& path, double holdSeconds, float dx, float dy);
    int frames(double seconds) const;

    engine::Application& app_;
    Options options_;
    std::chrono::steady_clock::time_point lastFrame_;
    std::chrono::milliseconds settleLimit_{5000};
    bool checking_ = false;
};

}  // namespace app
