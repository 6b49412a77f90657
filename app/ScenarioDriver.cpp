/*
 * Plays a text script against the running application, one command per line, by pushing SDL events
 * and stepping frames. Each line goes through run() twice: first with checking_ set, where the
 * commands only validate their arguments, then for real. Commands that take a path look it up on
 * the stage, and input commands push their events and then call frame(), which is where the
 * application gets to handle them. A Failure means that the game did not do what the script asked
 * for, while other exceptions count as a bad script; runText turns the two into different exit
 * codes.
 */
#include "app/ScenarioDriver.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "app/DisplayDump.h"
#include "app/DisplayPath.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/FocusManager.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Carriage returns go too, so a script with CRLF line ends reads the same as one with LF.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word has to be a finite number: "3s", "nan" and "inf" give nothing, while strtod forms
// such as "1e3" pass.
std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

double seconds(const std::string& command, const std::string& s) {
    const auto v = number(s);
    if (!v || *v < 0) throw engine::Error(command + ": '" + s + "' is not a number of seconds");
    return *v;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

SDL_Keycode keyCode(const std::string& name) {
    static const std::vector<std::pair<std::string, SDL_Keycode>> named{
        {"enter", SDLK_RETURN}, {"return", SDLK_RETURN}, {"escape", SDLK_ESCAPE},
        {"esc", SDLK_ESCAPE},   {"back", SDLK_AC_BACK},  {"backspace", SDLK_BACKSPACE},
        {"tab", SDLK_TAB},      {"delete", SDLK_DELETE}, {"left", SDLK_LEFT},
        {"right", SDLK_RIGHT},  {"up", SDLK_UP},         {"down", SDLK_DOWN},
        {"home", SDLK_HOME},    {"end", SDLK_END},       {"space", SDLK_SPACE},
        {"menu", SDLK_MENU},    {"pageup", SDLK_PAGEUP}, {"pagedown", SDLK_PAGEDOWN}};
    const std::string n = lower(name);
    for (const auto& [k, v] : named)
        if (k == n) return v;
    // SDL's key codes for letters and digits equal their lower-case ASCII codes, so the lowered
    // character can be cast directly: "A" and "a" both give SDLK_a.
    if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0])))
        return static_cast<SDL_Keycode>(n[0]);
    return SDLK_UNKNOWN;
}

// Cuts UTF-8 text into pieces that fit one SDL text-input event, at code point boundaries.
std::vector<std::string> textChunks(const std::string& text) {
    // One byte of the event's text array is left for the closing NUL.
    constexpr std::size_t kMax = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        // The cut starts at the full size and moves back while it points at a continuation byte
        // (10xxxxxx). With a limit of 31 bytes, a run of 3-byte characters is cut at 30, after the
        // tenth character, instead of inside the eleventh.
        std::size_t end = std::min(text.size(), i + kMax);
        while (end < text.size() && end > i && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

}  // namespace

// lastFrame_ starts at the present time, so the first frame of a windowed run is paced from the
// construction of the driver.
ScenarioDriver::ScenarioDriver(engine::Application& app, Options options)
    : app_(app), options_(std::move(options)), lastFrame_(std::chrono::steady_clock::now()) {}

std::string ScenarioDriver::outPath(const std::string& file) const {
    const fs::path p(file);
    return p.is_absolute() ? file : (fs::path(options_.outDir) / p).string();
}

// Rounds to the nearest frame, so short times can become zero: at 60 frames a second 0.25 s is 15
// frames and 0.005 s is none.
int ScenarioDriver::frames(double s) const {
    return static_cast<int>(std::lround(s * app_.frameRate()));
}

// Polls until the loop has nothing more to do or the limit has passed. Running into the limit is
// only logged, and the script goes on.
void ScenarioDriver::settle(engine::IoLoop& loop, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int rounds = 0;
    while (loop.pollBusy()) {
        if (std::chrono::steady_clock::now() >= end) {
            engine::log::warn("script: the network is still busy after " + std::to_string(limit.count()) +
                              " ms; going on");
            return;
        }
        // Bytes on a loopback socket are there at once; an HTTP reply takes the web thread a moment.
        if (++rounds > 4) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Every command that lets time pass ends up here. A headless run advances by a fixed step as fast
// as it can, which keeps the frame count independent of the machine; a windowed run is paced by
// the steady clock.
void ScenarioDriver::frame() {
    if (app_.quitRequested()) throw Failure("the game has quit");
    const double dt = 1.0 / app_.frameRate();
    if (options_.headless) {
        // The shared clock moves before the step, so code that reads it during the step sees the
        // time of this frame.
        if (options_.frameClock) *options_.frameClock += dt;
        app_.step(dt);
        const auto start = std::chrono::steady_clock::now();
        // Pending network work is finished between frames, so a reply arrives after few simulated
        // frames however long it really took.
        settle(app_.ioLoop(), settleLimit_);
        // A source that stays busy (a transfer that never ends) must not cost every later frame the limit.
        if (std::chrono::steady_clock::now() - start >= settleLimit_)
            settleLimit_ = std::chrono::milliseconds(20);
    } else {
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(dt));
        // Sleeps for what is left of the period; after a slow frame the moment has already passed
        // and this returns at once. The step then gets the time that really went by, capped at
        // kMaxFrameTime so that a long stall does not become one huge step.
        std::this_thread::sleep_until(lastFrame_ + period);
        const auto now = std::chrono::steady_clock::now();
        app_.step(std::min(std::chrono::duration<double>(now - lastFrame_).count(),
                           engine::Application::kMaxFrameTime));
        lastFrame_ = now;
    }
}

void ScenarioDriver::wait(double s) {
    if (checking_) return;
    for (int i = frames(s); i > 0; --i) frame();
}

engine::DisplayObject& ScenarioDriver::visibleMatch(const std::string& command, const std::string& path) {
    const DisplayPath p(path);
    if (auto* o = p.find(app_.stage())) return *o;
    throw Failure(command + " " + path + ": no visible match");
}

void ScenarioDriver::until(const std::string& path, double s) {
    // Built ahead of the checking return, so the path is parsed in the checking pass as well.
    const DisplayPath p(path);
    if (checking_) return;
    // Found, and its place on the stage the same in two frames in a row (an opening tween has ended).
    bool seen = false;
    engine::Rectangle last{};
    // Looks n + 1 times with n frames in between, so the state after the last frame still counts.
    // Success needs two matching looks and therefore at least one frame.
    for (int i = 0, n = frames(s);; ++i) {
        if (auto* o = p.find(app_.stage(), true)) {
            const auto b = o->getBounds(nullptr);
            if (seen && last.x == b.x && last.y == b.y && last.width == b.width && last.height == b.height)
                return;
            last = b;
            seen = true;
        } else {
            // A target that vanishes starts over: bounds from before the gap must not count as the
            // earlier of the two equal frames.
            seen = false;
        }
        if (i >= n) break;
        frame();
    }
    // seen tells whether the last look found the target. If it did not, a second search without
    // the touch condition separates a missing target from one that is shown but cannot be touched.
    std::string why = "not found";
    if (seen)
        why = "still moving";
    else if (p.find(app_.stage(), false))
        why = "shown but something above it in the tree takes no touches";
    throw Failure("until " + path + ": " + why + " after " + DisplayDump::number(s) + " s");
}

// Returns the centre of the target's stage bounds, after making sure that a touch there would
// reach it. Without this test the script would press whatever covers the target and fail later at
// an unrelated line.
engine::Point ScenarioDriver::tapPoint(const std::string& command, const std::string& path) {
    engine::DisplayObject& target = visibleMatch(command, path);
    const auto b = target.getBounds(nullptr);
    const engine::Point at{b.x + b.width / 2, b.y + b.height / 2};
    engine::DisplayObject* hit = app_.stage().hitTest(at, true);
    // A label that takes no touches passes them to what holds it.
    const engine::DisplayObject* anchor = target.touchable() ? &target : target.parent();
    // The hit object is often a child of the target, such as the picture inside a button, so its
    // chain of parents is climbed until the anchor turns up.
    for (const engine::DisplayObject* o = hit; o; o = o->parent())
        if (o == anchor) return at;
    const std::string where = "(" + DisplayDump::number(at.x) + ", " + DisplayDump::number(at.y) + ")";
    // A hit on the bare stage is reported as nothing there, since no object in particular covers
    // the point.
    if (!hit || hit == &app_.stage())
        throw Failure(command + " " + path + ": nothing at " + where + " takes the touch");
    throw Failure(command + " " + path + ": " + where + " is covered by " + DisplayPath::describe(*hit));
}

// Takes a point in stage units and queues it in the units SDL uses for mouse events. The event is
// only queued; the caller has to run a frame for it to take effect.
void ScenarioDriver::pushMouse(std::uint32_t type, engine::Point p) {
    auto& r = app_.renderer();
    float x = p.x * r.contentScale(), y = p.y * r.contentScale();
    if (SDL_Window* w = r.window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        // SDL reports the mouse in window units, which differ from pixels on high-density screens.
        // With a content scale of 2, stage x 100 is pixel 200; in a window 400 units wide and 800
        // pixels across that becomes 100 again. Without a window the pixel value stands.
        if (r.pixelWidth() > 0 && r.pixelHeight() > 0) {
            x = x * static_cast<float>(ww) / static_cast<float>(r.pixelWidth());
            y = y * static_cast<float>(wh) / static_cast<float>(r.pixelHeight());
        }
    }
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(std::lround(x));
        e.motion.y = static_cast<Sint32>(std::lround(y));
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(x));
        e.button.y = static_cast<Sint32>(std::lround(y));
    }
    if (SDL_PushEvent(&e) < 0)
        throw Failure(std::string("the event queue refused a mouse event: ") + SDL_GetError());
}

// Shared by tap, hold and drag: a press at the target's centre, an optional movement in even
// steps, and a release at the end point. The target is looked up once at the start, so the path of
// the finger does not follow a target that moves.
void ScenarioDriver::press(const std::string& command, const std::string& path, double holdSeconds, float dx,
                           float dy) {
    if (checking_) {
        // The path is built and dropped just to have it parsed; the stage is not searched while
        // checking.
        DisplayPath{path};
        return;
    }
    const engine::Point start = tapPoint(command, path);
    pushMouse(SDL_MOUSEMOTION, start);
    pushMouse(SDL_MOUSEBUTTONDOWN, start);
    // The press gets a frame of its own, so that the game sees the button down before the release
    // arrives.
    frame();
    // At least one round, so that a drag without a duration still sends its movement. A hold of
    // 0.5 s at 60 frames a second gives 30 rounds.
    const int n = std::max(1, frames(holdSeconds));
    for (int i = 1; i <= n; ++i) {
        if (dx != 0 || dy != 0) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            pushMouse(SDL_MOUSEMOTION, {start.x + dx * t, start.y + dy * t});
        }
        // With no duration the single round runs no frame, so the last movement and the release
        // fall into the same frame. A tap thus takes two frames in all.
        if (i < n || holdSeconds > 0) frame();
    }
    pushMouse(SDL_MOUSEBUTTONUP, {start.x + dx, start.y + dy});
    frame();
}

void ScenarioDriver::tap(const std::string& path) {
    press("tap", path, 0, 0, 0);
}

void ScenarioDriver::hold(const std::string& path, double s) {
    press("hold", path, s, 0, 0);
}

void ScenarioDriver::drag(const std::string& path, float dx, float dy, double s) {
    press("drag", path, s, dx, dy);
}

// Presses the given stage point without a lookup or a cover test, so it also works where no path
// leads to the target.
void ScenarioDriver::tapAt(float x, float y) {
    if (checking_) return;
    const engine::Point at{x, y};
    pushMouse(SDL_MOUSEMOTION, at);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    frame();
    pushMouse(SDL_MOUSEBUTTONUP, at);
    frame();
}

void ScenarioDriver::swipe(float dx, float dy) {
    if (checking_) return;
    const engine::Point start{app_.stage().stageWidth() / 2, app_.stage().stageHeight() / 2};
    pushMouse(SDL_MOUSEMOTION, start);
    pushMouse(SDL_MOUSEBUTTONDOWN, start);
    frame();
    // A quarter of a second of movement from the middle of the stage, in at least two steps even
    // at a very low frame rate.
    const int n = std::max(2, frames(0.25));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        pushMouse(SDL_MOUSEMOTION, {start.x + dx * t, start.y + dy * t});
        frame();
    }
    pushMouse(SDL_MOUSEBUTTONUP, {start.x + dx, start.y + dy});
    frame();
}

void ScenarioDriver::type(const std::string& text) {
    if (checking_) return;
    // The focus test needs a callback that returns a manager; without one the text is sent
    // regardless.
    if (options_.focus)
        if (engine::FocusManager* focus = options_.focus(); focus && !focus->focus())
            throw Failure("type: no input field has the focus");
    // All pieces are queued before the one frame that follows, so a long text still arrives within
    // a single frame.
    for (const std::string& chunk : textChunks(text)) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, chunk.c_str(), sizeof(e.text.text));
        if (SDL_PushEvent(&e) < 0)
            throw Failure(std::string("type: the event queue refused the text: ") + SDL_GetError());
    }
    frame();
}

// Modifiers come first, joined by "+": "ctrl+shift+a" collects two flags and leaves "a". They are
// only set as flags on the key's own events; no separate events are sent for them.
void ScenarioDriver::key(const std::string& name) {
    Uint16 mods = 0;
    std::string rest = name;
    for (;;) {
        const auto plus = rest.find('+');
        // A "+" at the very end does not split, so "ctrl+" stays whole and is then reported as an
        // unknown key.
        if (plus == std::string::npos || plus + 1 >= rest.size()) break;
        const std::string mod = lower(rest.substr(0, plus));
        if (mod == "ctrl")
            mods |= KMOD_LCTRL;
        else if (mod == "shift")
            mods |= KMOD_LSHIFT;
        else if (mod == "alt")
            mods |= KMOD_LALT;
        else
            throw engine::Error("key: unknown modifier '" + mod + "'");
        rest = rest.substr(plus + 1);
    }
    const SDL_Keycode code = keyCode(rest);
    if (code == SDLK_UNKNOWN) throw engine::Error("key: unknown key '" + rest + "'");
    // Comes after the names are resolved, so a misspelt key or modifier is found in the checking
    // pass.
    if (checking_) return;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
        e.key.keysym.mod = mods;
        if (SDL_PushEvent(&e) < 0)
            throw Failure(std::string("key: the event queue refused the key: ") + SDL_GetError());
    }
    frame();
}

void ScenarioDriver::shot(const std::string& file) {
    if (checking_) return;
    try {
        app_.screenshot(outPath(file));
    } catch (const std::exception& e) {
        // Rethrown as a Failure, so that a file that cannot be written ends the script as a failed
        // run and not as a bad script.
        throw Failure(std::string("shot ") + file + ": " + e.what());
    }
}

void ScenarioDriver::dump(const std::string& file) {
    if (checking_) return;
    try {
        DisplayDump::write(app_.stage(), outPath(file));
    } catch (const std::exception& e) {
        throw Failure(std::string("dump ") + file + ": " + e.what());
    }
}

void ScenarioDriver::expect(const std::string& path) {
    if (checking_) {
        DisplayPath{path};
        return;
    }
    visibleMatch("expect", path);
}

// Looks once, at the present frame; a target that is still fading out has to be given time with a
// wait before this.
void ScenarioDriver::expectNot(const std::string& path) {
    const DisplayPath p(path);
    if (checking_) return;
    if (auto* o = p.find(app_.stage()))
        throw Failure("expect-not " + path + ": " + DisplayPath::describe(*o) + " is shown");
}

void ScenarioDriver::expectText(const std::string& text) {
    if (checking_) return;
    bool found = false;
    std::function<void(const engine::DisplayObject&)> walk = [&](const engine::DisplayObject& o) {
        // An object without a visible area ends the walk for its whole branch, so text inside a
        // hidden container does not count.
        if (found || !o.hasVisibleArea()) return;
        // A case-sensitive part of the text is enough, but it has to lie within one object: words
        // spread over two labels do not match.
        if (const auto t = DisplayPath::shownText(o); t && t->find(text) != std::string::npos) {
            found = true;
            return;
        }
        if (const auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
            for (const auto& child : c->children()) walk(*child);
    };
    walk(app_.stage());
    if (!found) throw Failure("expect-text " + text + ": no visible text shows it");
}

// Carries out one script line, or only validates it while checking_ is set. Wrong usage throws
// engine::Error in both passes; an empty line or one that starts with "#" does nothing.
void ScenarioDriver::run(const std::string& raw) {
    // Blanks at the end of the line are lost here, for texts as well. Extra blanks after the
    // command stay: "type", two blanks and "a" types a blank and then "a".
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return;
    const auto space = line.find_first_of(" \t");
    const std::string command = line.substr(0, space);
    // The rest as written: texts keep their blanks; only the separating blank goes.
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    const std::vector<std::string> w = words(rest);
    auto need = [&](bool ok, const char* form) {
        if (!ok) throw engine::Error(std::string("usage: ") + form);
    };
    // Cuts `count` numbers off the end of the rest; the path keeps its inner blanks.
    auto trailing = [&](std::size_t count, std::string& path) {
        std::vector<double> v;
        std::string p = trim(rest);
        for (std::size_t i = 0; i < count; ++i) {
            const auto cut = p.find_last_of(" \t");
            if (cut == std::string::npos) return std::optional<std::vector<double>>();
            const auto n = number(p.substr(cut + 1));
            if (!n) return std::optional<std::vector<double>>();
            v.insert(v.begin(), *n);
            p = trim(p.substr(0, cut));
        }
        // The path is written only when all the numbers were found, so a failed attempt leaves it
        // untouched for the next one.
        path = p;
        return std::optional<std::vector<double>>(v);
    };
    std::string path;
    if (command == "wait") {
        need(w.size() == 1, "wait S");
        wait(seconds(command, w[0]));
    } else if (command == "until") {
        need(!w.empty(), "until PATH [S]");
        // A last word that is a number is taken as the time: "until list 3" waits up to 3 s for
        // "list". A negative number is cut off too, but the default time is used.
        if (auto v = trailing(1, path); v && !path.empty())
            until(path, (*v)[0] >= 0 ? (*v)[0] : options_.untilSeconds);
        else
            until(trim(rest), options_.untilSeconds);
    } else if (command == "tap") {
        need(!w.empty(), "tap PATH");
        tap(trim(rest));
    } else if (command == "tap-at") {
        need(w.size() == 2 && number(w[0]) && number(w[1]), "tap-at X Y");
        tapAt(static_cast<float>(*number(w[0])), static_cast<float>(*number(w[1])));
    } else if (command == "hold") {
        auto v = trailing(1, path);
        need(v && !path.empty() && (*v)[0] >= 0, "hold PATH S");
        hold(path, (*v)[0]);
    } else if (command == "drag") {
        // Three numbers are tried before two. "drag my list 10 20" has only two at its end, so "my
        // list" moves by 10, 20; "drag list 5 10 20" moves "list" by 5, 10 in 20 s.
        if (auto v = trailing(3, path); v && !path.empty() && (*v)[2] >= 0) {
            drag(path, static_cast<float>((*v)[0]), static_cast<float>((*v)[1]), (*v)[2]);
        } else {
            auto v2 = trailing(2, path);
            need(v2 && !path.empty(), "drag PATH DX DY [S]");
            drag(path, static_cast<float>((*v2)[0]), static_cast<float>((*v2)[1]));
        }
    } else if (command == "swipe") {
        need(w.size() == 2 && number(w[0]) && number(w[1]), "swipe DX DY");
        swipe(static_cast<float>(*number(w[0])), static_cast<float>(*number(w[1])));
    } else if (command == "type") {
        need(!rest.empty(), "type TEXT");
        type(rest);
    } else if (command == "key") {
        need(w.size() == 1, "key NAME");
        key(w[0]);
    } else if (command == "shot") {
        need(!w.empty(), "shot FILE");
        shot(trim(rest));
    } else if (command == "dump") {
        need(!w.empty(), "dump FILE");
        dump(trim(rest));
    } else if (command == "server") {
        need(!w.empty(), "server ACTION");
        if (checking_) return;
        if (!options_.server) throw Failure("server: no stand-in server in this run");
        try {
            options_.server(trim(rest));
        } catch (const engine::Error& e) {
            throw Failure(std::string("server: ") + e.what());
        }
    } else if (command == "log") {
        if (checking_) return;
        std::printf("%s\n", rest.c_str());
        std::fflush(stdout);
    } else if (command == "expect") {
        need(!w.empty(), "expect PATH");
        expect(trim(rest));
    } else if (command == "expect-not") {
        need(!w.empty(), "expect-not PATH");
        expectNot(trim(rest));
    } else if (command == "expect-text") {
        need(!rest.empty(), "expect-text TEXT");
        expectText(rest);
    } else {
        throw engine::Error("unknown command '" + command + "'");
    }
}

// The flag is cleared on both ways out; if it stayed set after an error, later commands would
// quietly do nothing.
void ScenarioDriver::check(const std::string& line) {
    checking_ = true;
    try {
        run(line);
    } catch (...) {
        checking_ = false;
        throw;
    }
    checking_ = false;
}

// The two files have separate handlers, so that a failed screenshot does not cost the dump, and
// neither error replaces the failure being reported.
void ScenarioDriver::writeFailureFiles() {
    try {
        app_.screenshot(outPath("fail.png"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: fail.png: %s\n", e.what());
    }
    try {
        DisplayDump::write(app_.stage(), outPath("fail.txt"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: fail.txt: %s\n", e.what());
    }
}

int ScenarioDriver::runText(const std::string& text, const std::string& scriptName) {
    std::error_code ec;
    // An error here is not reported; it shows up when a command writes into the folder.
    fs::create_directories(options_.outDir, ec);
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    // Every line is checked before the first one runs, so that a typo does not end a long run late.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            check(lines[i]);
        } catch (const std::exception& e) {
            // Counted from 1 over all lines, blank ones and remarks included, so the number
            // matches what an editor shows. Checking ends at the first bad line.
            std::fprintf(stderr, "%s:%zu: %s\n", scriptName.c_str(), i + 1, e.what());
            return kBadScript;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string where = scriptName + ":" + std::to_string(i + 1) + ": ";
        try {
            run(lines[i]);
        } catch (const Failure& f) {
            std::fprintf(stderr, "%s%s\n", where.c_str(), f.what());
            writeFailureFiles();
            return kFailed;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s%s\n", where.c_str(), e.what());
            return kBadScript;
        }
    }
    return 0;
}

int ScenarioDriver::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return kBadScript;
    }
    std::stringstream text;
    text << in.rdbuf();
    return runText(text.str(), path);
}

}  // namespace app
