#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// The game's command line. parse() throws engine::Error with a one-line reason on a bad command line.
class CommandLine {
public:
    // Where defaults come from; filled from the process by fromProcess().
    struct Environment {
        std::string exeDir;                      // folder of the executable
        std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME
        std::optional<std::string> home;         // $HOME
        static Environment fromProcess(const char* argv0);
    };

    static CommandLine parse(const std::vector<std::string>& args, const Environment& env);
    static std::string usage();

    bool help = false;
    bool headless = false;
    int width = 960;
    int height = 640;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string screenshot;  // empty: none
    std::string assets;
    std::string storage;
    bool demo = false;
    std::string settings;  // empty: none
    bool desktop = false;
    bool launcher = false;
    bool noWifi = false;    // the device is on a mobile network (the update asks before it downloads)
    std::string script;     // scenario file to run; empty: none
    std::string out = ".";  // where scripts write their shots, dumps and failure files
    std::string dump;       // display tree written here at exit; empty: none
    std::string view;       // registered view opened on its own; empty: the normal start
    bool listViews = false;
    std::string replay;   // saved battle played alone; empty: none
    bool trace = false;   // with replay: playback events on stdout
    std::string account;  // saved account for automatic login (with password)
    std::string password;
    bool demoAccount = true;  // with --demo and no saved account, register one
    bool noGuide = false;     // the new-player guide never runs
    bool allowGm = false;     // with --demo, the embedded server obeys "#..." chat commands
};

}  // namespace app
