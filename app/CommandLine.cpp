/*
 * Turns the argument list and a few process settings into one checked set of options. parse()
 * first walks the arguments and stores what each one says, then tests which options may go
 * together, and last fills in the asset and storage folders that were not given. It reads its
 * surroundings through the Environment it is handed, which fromProcess() fills, so the default
 * folders can be tried out with made-up values.
 */
#include "app/CommandLine.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Error.h"

namespace app {
namespace {

constexpr int kMaxSide = 16384;

// Both limits are allowed values. from_chars takes no leading space or plus sign and stops at the
// first character that is no digit, so the end pointer must reach the end of the text: "12a" stops
// at the "a" and is refused. A number too big for int is reported through ec.
int parseInt(const std::string& flag, const std::string& text, int min, int max) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        throw engine::Error(flag + ": '" + text + "' is not a whole number from " + std::to_string(min) +
                            " to " + std::to_string(max));
    return v;
}

double parseSeconds(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, because strtod then leaves end on the closing zero just as
    // after a full match. strtod also reads "inf" and "nan" and gives infinity for a number that
    // is too big; isfinite turns those down.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v <= 0)
        throw engine::Error("--seconds: '" + text + "' is not a positive number");
    return v;
}

}  // namespace

CommandLine::Environment CommandLine::Environment::fromProcess(const char* argv0) {
    Environment env;
    // SDL allocates this string, so it is copied and then given back with SDL_free. When SDL has
    // no path to offer, argv0 is resolved against the current folder instead.
    if (char* base = SDL_GetBasePath()) {
        env.exeDir = base;
        SDL_free(base);
    } else if (argv0) {
        env.exeDir = std::filesystem::absolute(argv0).parent_path().string();
    }
    // A variable that is set but empty counts as not set, so it cannot lead to a storage path
    // without a base folder.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) env.xdgDataHome = x;
    if (const char* h = std::getenv("HOME"); h && *h) env.home = h;
    return env;
}

// Options may come in any order, and a repeated one overwrites the earlier value. The rules
// between options therefore wait until the loop is done.
CommandLine CommandLine::parse(const std::vector<std::string>& args, const Environment& env) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // The argument is taken whatever it looks like: "--out --demo" names a folder "--demo".
        // Call it once per option, since each call uses up one more argument.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw engine::Error(a + ": needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--size") {
            const std::string& v = value();
            // Splits at the first "x": "960x640" has it at index 3 and gives "960" and "640".
            // "960x" leaves an empty height and "1x2x3" leaves "2x3", and parseInt refuses both.
            const auto x = v.find('x');
            if (x == std::string::npos) throw engine::Error("--size: '" + v + "' is not WxH");
            c.width = parseInt("--size", v.substr(0, x), 1, kMaxSide);
            c.height = parseInt("--size", v.substr(x + 1), 1, kMaxSide);
        } else if (a == "--frames") {
            c.frames = parseInt("--frames", value(), 1, 1'000'000'000);
        } else if (a == "--seconds") {
            c.seconds = parseSeconds(value());
        } else if (a == "--screenshot") {
            c.screenshot = value();
        } else if (a == "--assets") {
            c.assets = value();
        } else if (a == "--storage") {
            c.storage = value();
        } else if (a == "--demo") {
            c.demo = true;
        } else if (a == "--settings") {
            c.settings = value();
            // Tested here so that a wrong path stops the start with a clear reason.
            if (!std::filesystem::is_regular_file(c.settings))
                throw engine::Error("--settings: no such file '" + c.settings + "'");
        } else if (a == "--desktop") {
            c.desktop = true;
        } else if (a == "--launcher") {
            c.launcher = true;
        } else if (a == "--no-wifi") {
            c.noWifi = true;
        } else if (a == "--script") {
            c.script = value();
        } else if (a == "--out") {
            c.out = value();
        } else if (a == "--dump") {
            c.dump = value();
        } else if (a == "--view") {
            c.view = value();
        } else if (a == "--replay") {
            c.replay = value();
        } else if (a == "--trace") {
            c.trace = true;
        } else if (a == "--list-views") {
            c.listViews = true;
        } else if (a == "--account") {
            c.account = value();
        } else if (a == "--password") {
            c.password = value();
        } else if (a == "--no-demo-account") {
            // Unlike the other switches, this one turns off a flag that starts as true.
            c.demoAccount = false;
        } else if (a == "--no-guide") {
            c.noGuide = true;
        } else if (a == "--allow-gm") {
            c.allowGm = true;
        } else {
            throw engine::Error("unknown option '" + a + "'");
        }
    }
    // The two sides differ just when one of the pair is given without the other. An empty value
    // counts as not given.
    if (c.account.empty() != c.password.empty())
        throw engine::Error(c.account.empty() ? "--password needs --account" : "--account needs --password");
    // Goes over pointers to the two fields so that the message can tell which option was wrong by
    // address, without printing the value itself.
    for (const std::string* v : {&c.account, &c.password})
        if (v->find(':') != std::string::npos)
            throw engine::Error(std::string(v == &c.account ? "--account" : "--password") +
                                ": ':' cannot be saved in an account");
    // A real server decides for itself what it obeys; only the embedded one takes the switch.
    if (c.allowGm && !c.demo) throw engine::Error("--allow-gm needs --demo");
    if (!c.replay.empty() && (!c.view.empty() || !c.script.empty() || c.launcher))
        throw engine::Error(
            "--replay plays one saved battle alone: no --view, --script or --launcher with it");
    if (c.trace && c.replay.empty()) throw engine::Error("--trace goes with --replay");
    if (!c.view.empty() && c.launcher)
        throw engine::Error("--view opens one view alone: no --launcher with it");
    if (c.assets.empty())
        c.assets = (std::filesystem::path(env.exeDir) / ".." / "assets").lexically_normal().string();
    if (c.storage.empty()) {
        // XDG_DATA_HOME goes before HOME: with only HOME=/home/me the folder is
        // /home/me/.local/share/cardgame. The throw is reached just when neither is set.
        if (env.xdgDataHome)
            c.storage = (std::filesystem::path(*env.xdgDataHome) / "cardgame").string();
        else if (env.home)
            c.storage = (std::filesystem::path(*env.home) / ".local" / "share" / "cardgame").string();
        else
            throw engine::Error("no storage folder: set --storage, XDG_DATA_HOME or HOME");
    }
    return c;
}

// The defaults in this text are written by hand, so a change to the initial values in the header
// or to the folder rules in parse() has to be made here as well.
std::string CommandLine::usage() {
    return "usage: game [options]\n"
           "  --headless          render offscreen, no window\n"
           "  --size WxH          window or output size in pixels (default 960x640)\n"
           "  --frames N          exit after N frames\n"
           "  --seconds S         exit after S seconds\n"
           "  --screenshot PATH   write a PNG of the last frame at exit\n"
           "  --assets DIR        asset folder (default <exe dir>/../assets)\n"
           "  --storage DIR       storage folder (default $XDG_DATA_HOME/cardgame or "
           "~/.local/share/cardgame)\n"
           "  --demo              run against the built-in stand-in server, its world kept in\n"
           "                      <storage>/demo-world.json; the first run registers a demo account\n"
           "  --settings FILE     settings file\n"
           "  --launcher          start through the update launcher (update.txt in the asset folder)\n"
           "  --no-wifi           the device is on a mobile network, not on Wi-Fi\n"
           "  --desktop           desktop profile (developer keys, no phone behaviour)\n"
           "  --account NAME      save this account and log in with it automatically (with --password)\n"
           "  --password PW       the account's password (kept only in the encrypted store)\n"
           "  --no-demo-account   with --demo, do not register a demo account on the first run\n"
           "  --allow-gm          with --demo, the server obeys game-master chat commands (\"#gold 100\")\n"
           "  --no-guide          skip the new-player guide (new accounts go straight to the town)\n"
           "  --script FILE       run a scenario script, then exit (0 done, 3 a command failed, 2 a bad\n"
           "                      script); headless runs step the frame clock at 24 fps\n"
           "  --out DIR           folder of the script's shots, dumps and fail.png/fail.txt (default .)\n"
           "  --dump FILE         write the display tree at exit\n"
           "  --view NAME         open one registered view alone (demo assets, no server)\n"
           "  --list-views        print the names of the registered views\n"
           "  --replay FILE       play a saved battle (JSON: record, lineup, monsters or rivals, stage)\n"
           "                      on the demo assets without a server, to its end\n"
           "  --trace             with --replay: one line per playback event on stdout\n"
           "  --help              this text\n";
}

}  // namespace app
