/*
 * Turns the command line into one run of the game and maps every handled outcome to an exit code.
 * Help and the view list print and return 0 before any session exists; a bad option or unknown
 * view returns 2; an exception from building or running the session returns 1. Otherwise the
 * session's own result is the exit code.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/RegisteredViews.h"
#include "engine/core/Error.h"

int main(int argc, char** argv) {
    // Copies the arguments first, so parse still sees the real password after argv is overwritten.
    std::vector<std::string> args(argv + 1, argv + argc);
    // The password is taken; blank it in the process's arguments so that the process list stops showing it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--password") == 0) std::memset(argv[i + 1], 'x', std::strlen(argv[i + 1]));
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
    if (cmd.listViews) {
        for (const std::string& name : app::RegisteredViews().names()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (!cmd.view.empty() && !app::RegisteredViews().contains(cmd.view)) {
        std::fprintf(stderr, "game: no registered view '%s' (--list-views names them)\n", cmd.view.c_str());
        return 2;
    }
    try {
        // The session takes over cmd, so nothing may read cmd after this line.
        app::GameSession session(std::move(cmd));
        return session.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
}
