#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Juggler.h"
#include "engine/anim/RealTimerSource.h"
#include "engine/app/Device.h"
#include "engine/app/SystemCursor.h"
#include "engine/core/IoLoop.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/signal/Signal.h"

union SDL_Event;

namespace engine {

// A key press or release as the app sees it (codes from KeyMap).
struct AppKeyEvent {
    bool down = true;
    std::uint32_t keyCode = 0;
    bool ctrl = false, shift = false, alt = false;
    // Set when a stage listener prevented the default action.
    bool defaultPrevented = false;
};

// The main loop, on one thread. One pass: SDL events (touches, keys, focus, quit) -> I/O sources ->
// real-time timers -> frame clock (juggler, then stage enterFrame; both stand still while deactivated)
// -> render. run*() wait for the next frame at the frame rate; step() is one deterministic pass.
// Every entry (one event, one poll, one clock step, one render) runs inside a catch that logs the error
// and goes on. SDL has one event queue per process, so only one instance at a time takes input.
class Application {
public:
    struct Options {
        std::string title = "cardgame";
        int width = 960;  // output pixels
        int height = 640;
        float contentScale = 1;  // output pixels per stage point
        // Null: a window when a display can be opened, else headless (said on stderr).
        std::optional<bool> headless;
        double frameRate = 24;
        std::string profile = "android";
        // Keep a copy of each finished frame in window mode (screenshot() then needs no extra frame).
        bool keepLastFrame = false;
        Color clearColor{0, 0, 0, 255};
        // Time source of the real-time timers (tests step it).
        Clock timerClock;
    };

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Stage& stage() { return *stage_; }
    Juggler& juggler() { return juggler_; }
    RealTimerSource& timers() { return timers_; }
    IoLoop& ioLoop() { return ioLoop_; }
    SdlRenderer& renderer() { return *renderer_; }
    Device& device() { return device_; }
    // The stage's cursor as last shown (headless: as it would show).
    const SystemCursor& cursor() const { return *cursor_; }
    bool headless() const { return renderer_->headless(); }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // The frame clock runs only while active; I/O and real-time timers run in both states.
    bool isActive() const { return active_; }
    void activate();
    void deactivate();

    // One pass that advances the frame clock by exactly `seconds` (when active); no waiting.
    void step(double seconds);
    // Passes at the frame rate with the measured time (at most kMaxFrameTime per pass) until quit().
    void run();
    void runFrames(int frames);
    void runFor(double seconds);
    // Stops after `frames` passes or `seconds`, whichever comes first; neither given runs until quit().
    void runUntil(std::optional<int> frames, std::optional<double> seconds);
    // Ends the loop after the current pass; exiting is announced once.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // Longest time one pass advances the clock by in run*(), so that a stall does not jump the game.
    static constexpr double kMaxFrameTime = 1.0;

    // A native alert. Window mode shows a message box on the next pass; headless logs it and answers
    // the first button. `callback` gets the chosen button's index (a closed box counts as the last
    // button); bind it weakly to its owner. Returns an id for cancelAlert.
    std::uint64_t alert(const std::string& title, const std::string& text,
                        const std::vector<std::string>& buttons, std::function<void(int)> callback);
    void cancelAlert(std::uint64_t id);

    // Writes the last frame as PNG. In window mode without Options::keepLastFrame the frame is drawn
    // once more to be kept.
    void screenshot(const std::string& path);

    Signal<> onActivate;
    Signal<> onDeactivate;
    Signal<> onExiting;
    Signal<const AppKeyEvent&> onKey;
    Signal<const std::string&> onTextInput;
    // Errors caught at the loop's entries, after they are logged.
    Signal<const std::string&> onError;

    // Handles one SDL event as the loop does (tests feed events through here or SDL_PushEvent).
    void handleEvent(const SDL_Event& event);
    std::uint64_t passes() const { return passes_; }

private:
    struct PendingAlert {
        std::uint64_t id;
        std::string title, text;
        std::vector<std::string> buttons;
        std::function<void(int)> callback;
    };
    void pass(double seconds);
    void announceExit();
    void pumpEvents();
    void runAlerts();
    void render();
    void guarded(const char* what, const std::function<void()>& work);
    void loop(const std::function<bool(int frames, double elapsed)>& done);
    Point toStage(float windowX, float windowY) const;
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);

    Options options_;
    bool sdlEvents_ = false;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Stage> stage_;
    Juggler juggler_;
    RealTimerSource timers_;
    IoLoop ioLoop_;
    Device device_;
    std::unique_ptr<SystemCursor> cursor_;
    double frameRate_ = 24;
    bool active_ = true;
    bool quitRequested_ = false;
    bool exitingSent_ = false;
    bool inPass_ = false;
    bool mouseDown_ = false;
    std::optional<std::int64_t> finger_;  // the one finger that drives the touch
    std::vector<PendingAlert> alerts_;
    std::uint64_t nextAlertId_ = 1;
    std::uint64_t passes_ = 0;
};

}  // namespace engine
