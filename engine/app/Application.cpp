/*
 * Runs the app's main loop over SDL and turns window, mouse, finger and key events into stage
 * touches, keys and signals. The run methods share loop(), which paces calls to pass(); step()
 * makes one pass without waiting. Work inside a pass goes mostly through guarded(), so a listener
 * that throws costs its own entry and not the loop. mouseDown_ and finger_ together keep a single
 * touch alive at a time, and quitRequested_ with inPass_ decides when exiting is announced.
 */
#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/app/KeyMap.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Signed time from a to b in seconds; 250 ms gives 0.25.
double secondsBetween(SteadyClock::time_point a, SteadyClock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Starts video just long enough to read the driver's name. A successful start is not enough,
// because the dummy and offscreen drivers start too but display nothing. On false, `why` holds the
// reason printed to stderr.
bool displayAvailable(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    if (!real) why = std::string("video driver '") + (driver ? driver : "?") + "' shows nothing";
    // Balances the start above. SDL counts subsystem starts, so video that was already running
    // stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)), timers_(options_.timerClock) {
    // One physical contact makes one touch: no finger events made from the mouse (the mouse
    // events SDL makes from fingers are skipped in handleMouse).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window back to the front acts like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Goes through the setter so that a bad rate in the options throws here, before any SDL
    // subsystem is started.
    setFrameRate(options_.frameRate);

    // The probe starts and stops video on its own, before this instance holds the events.
    bool headless = options_.headless.value_or(false);
    // Probes only when the caller left the choice open; an explicit true or false is taken as
    // given.
    if (!options_.headless) {
        std::string why;
        if (!displayAvailable(why)) {
            std::fprintf(stderr, "no display (%s): running headless\n", why.c_str());
            headless = true;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw Error(std::string("application: SDL events: ") + SDL_GetError());
    // Tells the destructor that there is a start of the event subsystem to give back.
    sdlEvents_ = true;
    if (!headless) {
        try {
            renderer_ = SdlRenderer::createWindow(options_.title, options_.width, options_.height,
                                                  options_.contentScale);
        } catch (const Error& e) {
            if (options_.headless) throw;  // a window was asked for explicitly
            std::fprintf(stderr, "no window (%s): running headless\n", e.what());
        }
    }
    // Reached without a renderer when headless was chosen or when the window failed and the
    // fallback is allowed, so renderer_ is set from here on.
    if (!renderer_)
        renderer_ = SdlRenderer::createHeadless(options_.width, options_.height, options_.contentScale);
    renderer_->setKeepLastFrame(options_.keepLastFrame);

    // The stage is sized from the renderer, so the renderer has to exist first.
    stage_ = std::make_unique<Stage>(renderer_->stageWidth(), renderer_->stageHeight());
    cursor_ = std::make_unique<SystemCursor>(!renderer_->headless());
    device_ = Device::detect(options_.profile);
    if (headless) device_.setScreenSize(options_.width, options_.height);
    // Events left from an earlier instance in this process belong to nobody.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The order matters: pending alert callbacks go first, releasing what they captured while stage
// and renderer still exist, and the renderer goes before the SDL events are given back.
Application::~Application() {
    alerts_.clear();
    cursor_.reset();
    stage_.reset();
    renderer_.reset();
    if (sdlEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Application::setFrameRate(double fps) {
    // Written as !(fps > 0) so that NaN is refused as well; loop() divides by this value.
    if (!(fps > 0) || !std::isfinite(fps)) throw Error("application: frame rate must be positive");
    frameRate_ = fps;
}

void Application::activate() {
    if (active_) return;
    active_ = true;
    guarded("activate", [&] { onActivate.dispatch(); });
}

void Application::deactivate() {
    if (!active_) return;
    // State changes before the listeners run, so a nested deactivate() returns at once. Forgetting
    // the held button and finger makes their later release events do nothing, as the touch is
    // cancelled below.
    active_ = false;
    mouseDown_ = false;
    finger_.reset();
    guarded("deactivate", [&] {
        stage_->cancelTouch();
        onDeactivate.dispatch();
    });
}

// Runs `work` and turns anything thrown into a log line and an onError dispatch, prefixed with
// `what`, as in "timers: " plus the exception's text.
void Application::guarded(const char* what, const std::function<void()>& work) {
    std::string message;
    try {
        work();
        return;
    } catch (const std::exception& e) {
        message = std::string(what) + ": " + e.what();
    } catch (...) {
        message = std::string(what) + ": unknown error";
    }
    log::error(message);
    // A second catch, because an onError listener may throw too; that failure is only logged and
    // not dispatched again, which would loop.
    try {
        onError.dispatch(message);
    } catch (...) {
        log::error("error handler failed");
    }
}

void Application::step(double seconds) {
    // The negated test refuses NaN too. Zero is allowed and gives a pass that leaves the frame
    // clock where it is.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw Error("application: step needs a time of 0 or more");
    pass(seconds);
}

void Application::pass(double seconds) {
    ++passes_;
    inPass_ = true;
    pumpEvents();
    // Comes after the events so that a cursor changed by a hover in this pass shows at once.
    cursor_->show(stage_->cursor());
    runAlerts();
    guarded("i/o", [&] { ioLoop_.pollAll(); });
    guarded("timers", [&] { timers_.poll(); });
    // Read only now, so a deactivate() from an event, alert, I/O source or timer already holds the
    // clock in this pass. Juggler and stage have separate guards: if the first throws, enterFrame
    // still runs.
    if (active_) {
        guarded("juggler", [&] { juggler_.advanceTime(seconds); });
        guarded("enterFrame", [&] { stage_->advanceTime(seconds); });
    }
    render();
    inPass_ = false;
    // A quit() made during the pass is announced here, after the frame is drawn and with inPass_
    // cleared.
    if (quitRequested_) announceExit();
}

void Application::render() {
    guarded("render", [&] {
        renderer_->beginFrame(options_.clearColor);
        try {
            stage_->render(*renderer_);
        } catch (...) {
            // Closes the frame even when drawing fails, so each beginFrame that returned gets its
            // endFrame; the rethrow lets guarded() report the error.
            renderer_->endFrame();
            throw;
        }
        renderer_->endFrame();
    });
}

void Application::screenshot(const std::string& path) {
    if (!renderer_->headless() && !options_.keepLastFrame) {
        // Redraws the stage without advancing any clock, so the picture shows the current state;
        // keeping is switched off again afterwards.
        renderer_->setKeepLastFrame(true);
        render();
        renderer_->setKeepLastFrame(false);
    }
    renderer_->screenshot(path);
}

void Application::quit() {
    quitRequested_ = true;
    // Between passes there is no pass end to wait for, so exiting is announced right away.
    if (!inPass_) announceExit();
}

void Application::announceExit() {
    if (exitingSent_) return;
    // Set before the dispatch, so a listener that calls quit() again does not announce twice.
    exitingSent_ = true;
    guarded("exiting", [&] { onExiting.dispatch(); });
}

void Application::loop(const std::function<bool(int, double)>& done) {
    const auto start = SteadyClock::now();
    auto last = start;
    auto next = start;
    // Worked out once per run: at 24 frames per second about 41.7 ms. A setFrameRate() during the
    // loop takes effect at the next run.
    const auto period =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / frameRate_));
    int frames = 0;
    while (!quitRequested_) {
        const auto now = SteadyClock::now();
        // The first pass gets almost zero seconds, since `last` starts at the loop's start. After
        // a stall of 5 s the clock moves by 1 s.
        pass(std::min(secondsBetween(last, now), kMaxFrameTime));
        last = now;
        ++frames;
        // `done` is asked after a pass, so a run that enters the loop makes at least one, however
        // short its time limit.
        if (quitRequested_ || done(frames, secondsBetween(start, SteadyClock::now()))) break;
        next += period;
        const auto after = SteadyClock::now();
        // With a 41.7 ms period and a 60 ms pass the target moves to 60 ms, so the next pass
        // starts at once and later targets count from there.
        if (next < after) next = after;  // behind: no burst of catch-up frames
        std::this_thread::sleep_until(next);
    }
}

void Application::run() {
    loop([](int, double) { return false; });
}

void Application::runUntil(std::optional<int> frames, std::optional<double> seconds) {
    // A limit that is zero, negative or NaN means no pass at all, while an absent limit never
    // stops the loop.
    if ((frames && *frames <= 0) || (seconds && !(*seconds > 0))) return;
    loop([frames, seconds](int n, double elapsed) {
        return (frames && n >= *frames) || (seconds && elapsed >= *seconds);
    });
}

void Application::runFrames(int frames) {
    if (frames <= 0) return;
    loop([frames](int n, double) { return n >= frames; });
}

void Application::runFor(double seconds) {
    if (!(seconds > 0)) return;
    loop([seconds](int, double elapsed) { return elapsed >= seconds; });
}

std::uint64_t Application::alert(const std::string& title, const std::string& text,
                                 const std::vector<std::string>& buttons, std::function<void(int)> callback) {
    const std::uint64_t id = nextAlertId_++;
    alerts_.push_back(
        {id, title, text, buttons.empty() ? std::vector<std::string>{"OK"} : buttons, std::move(callback)});
    return id;
}

void Application::cancelAlert(std::uint64_t id) {
    std::erase_if(alerts_, [id](const PendingAlert& a) { return a.id == id; });
}

void Application::runAlerts() {
    // Alerts raised by these callbacks wait for the next pass.
    std::vector<PendingAlert> due;
    due.swap(alerts_);
    for (auto& a : due) {
        int answer = 0;
        bool shown = false;
        if (!renderer_->headless()) {
            std::vector<SDL_MessageBoxButtonData> buttons;
            // The index serves as SDL's button id, so the id chosen is the callback's answer. The
            // text pointers stay valid because `due` owns the strings until the box closes.
            for (std::size_t i = 0; i < a.buttons.size(); ++i)
                buttons.push_back({0, static_cast<int>(i), a.buttons[i].c_str()});
            SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    renderer_->window(),
                                    a.title.c_str(),
                                    a.text.c_str(),
                                    static_cast<int>(buttons.size()),
                                    buttons.data(),
                                    nullptr};
            int chosen = -1;
            if (SDL_ShowMessageBox(&data, &chosen) == 0) {
                shown = true;
                // SDL reports -1 for a box closed without a button; with three buttons the answer
                // is then 2.
                answer = chosen >= 0 ? chosen : static_cast<int>(a.buttons.size()) - 1;
            }
        }
        if (!shown) log::info("alert \"" + a.title + "\": " + a.text + " -> " + a.buttons[0]);
        if (a.callback) guarded("alert", [&] { a.callback(answer); });
    }
}

void Application::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Guarded one by one, so a failing listener does not keep the rest of the queue waiting.
        guarded("event", [&] { handleEvent(e); });
    }
}

// Converts window coordinates to output pixels, then to stage points. With a 480-wide window, 960
// pixels and a content scale of 2, x = 100 becomes 200 pixels and then 100 points. Without a
// window the input counts as pixels.
Point Application::toStage(float x, float y) const {
    float px = x, py = y;
    if (SDL_Window* w = renderer_->window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            px = x * static_cast<float>(renderer_->pixelWidth()) / static_cast<float>(ww);
            py = y * static_cast<float>(renderer_->pixelHeight()) / static_cast<float>(wh);
        }
    }
    return {px / renderer_->contentScale(), py / renderer_->contentScale()};
}

void Application::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            deactivate();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            activate();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e);
            break;
        case SDL_TEXTINPUT:
            onTextInput.dispatch(std::string(e.text.text));
            break;
        default:
            break;
    }
}

void Application::handleWindow(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            activate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            deactivate();
            break;
        // While the button is held no hover is sent, so a drag that leaves the window goes on as
        // the same touch.
        case SDL_WINDOWEVENT_LEAVE:
            // The pointer left the window: the hovered object gets its hover-out.
            if (!mouseDown_) stage_->processTouch(TouchPhase::Hover, -1, -1);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            stage_->setStageSize(renderer_->stageWidth(), renderer_->stageHeight());
            break;
        default:
            break;
    }
}

void Application::handleMouse(const SDL_Event& e) {
    const SDL_Keymod mod = SDL_GetModState();
    const bool ctrl = mod & KMOD_CTRL, shift = mod & KMOD_SHIFT;
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        const Point p = toStage(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        stage_->processTouch(mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, p.x, p.y, ctrl, shift);
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    const Point p = toStage(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press is ignored while a finger or an earlier press holds the touch.
        if (mouseDown_ || finger_) return;
        mouseDown_ = true;
        stage_->processTouch(TouchPhase::Began, p.x, p.y, ctrl, shift);
    } else if (mouseDown_) {
        // Only a press accepted above gets an end; a release after deactivate() finds mouseDown_
        // cleared and is dropped.
        mouseDown_ = false;
        stage_->processTouch(TouchPhase::Ended, p.x, p.y, ctrl, shift);
    }
}

void Application::handleFinger(const SDL_Event& e) {
    // Finger positions are 0..1 over the window.
    const float x = e.tfinger.x * stage_->stageWidth(), y = e.tfinger.y * stage_->stageHeight();
    const std::int64_t id = e.tfinger.fingerId;
    if (e.type == SDL_FINGERDOWN) {
        if (finger_ || mouseDown_) return;  // single touch: later fingers are ignored
        finger_ = id;
        stage_->processTouch(TouchPhase::Began, x, y);
    } else if (finger_ && *finger_ == id) {
        if (e.type == SDL_FINGERMOTION) {
            stage_->processTouch(TouchPhase::Moved, x, y);
        } else {
            finger_.reset();
            stage_->processTouch(TouchPhase::Ended, x, y);
        }
    }
}

void Application::handleKey(const SDL_Event& e) {
    AppKeyEvent k;
    k.down = e.type == SDL_KEYDOWN;
    k.keyCode = KeyMap::fromSdl(e.key.keysym.sym);
    // Keys without a code reach neither the stage nor onKey.
    if (k.keyCode == 0) return;
    const Uint16 mod = e.key.keysym.mod;
    k.ctrl = mod & KMOD_CTRL;
    k.shift = mod & KMOD_SHIFT;
    k.alt = mod & KMOD_ALT;
    // The stage goes first, so that onKey listeners can see whether the default action was
    // prevented.
    k.defaultPrevented = stage_->processKey(k.down, k.keyCode, k.ctrl, k.shift, k.alt);
    onKey.dispatch(k);
}

}  // namespace engine
