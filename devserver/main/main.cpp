/*
 * Starts the development server and drives it from a single loop that polls the network, then the
 * console, then sleeps briefly. SIGINT or SIGTERM only sets a flag; the loop sees it on its next
 * turn, and the world is saved after the loop ends. The exit code is 0 after a normal stop or
 * help, 2 for bad arguments and 1 for a failure while starting or running.
 */
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "engine/core/IoLoop.h"

namespace {
// The type a signal handler may write; volatile makes the loop read it afresh each turn.
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

// Lines typed on standard input are injection actions ("code 1002", "push 26001", ...).
void readConsole(devserver::GameServer& game, std::string& pending) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    // A zero timeout means this never waits for typing, which would stall the network loop.
    while (::poll(&in, 1, 0) > 0 && (in.revents & POLLIN)) {
        char buf[256];
        ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) return;
        pending.append(buf, static_cast<std::size_t>(n));
        // Only complete lines run. "code 10" stays in pending until a later read brings "02" and
        // the newline.
        for (auto nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n')) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (line.empty()) continue;
            try {
                game.act(line);
            } catch (const std::exception& e) {
                // A refused action is printed and the remaining lines still run.
                std::cerr << e.what() << "\n";
            }
        }
        // What is left here has no newline yet; past 4096 bytes it is dropped to bound the buffer.
        if (pending.size() > 4096) pending.clear();
    }
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << devserver::DevSettings::usage();
            return 0;
        }
    devserver::DevSettings settings;
    try {
        settings.parseArgs(args);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    try {
        // Declared before the server that uses it, so it is destroyed after it.
        engine::IoLoop loop;
        devserver::DevServer server(loop, settings, settings.shared.game_port, settings.shared.http_port);
        std::cout << "devserver: game server on " << settings.host << ":" << server.gamePort()
                  << ", web services on " << settings.host << ":" << server.httpPort() << std::endl;
        std::string console;
        while (!stopRequested) {
            loop.pollAll();
            readConsole(server.game(), console);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        server.game().saveWorld();
    } catch (const std::exception& e) {
        std::cerr << "devserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
