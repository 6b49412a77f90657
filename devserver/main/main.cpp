#include <csignal>
#include <iostream>
#include <thread>

#include "devserver/DevServer.h"
#include "engine/core/IoLoop.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}
}  // namespace

int main(int argc, char** argv) {
    devserver::DevSettings settings;
    try {
        settings.parseArgs(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    try {
        engine::IoLoop loop;
        devserver::DevServer server(loop, settings, settings.shared.game_port, settings.shared.http_port);
        std::cout << "devserver: game server on " << settings.host << ":" << server.gamePort()
                  << ", web services on " << settings.host << ":" << server.httpPort() << std::endl;
        while (!stopRequested) {
            loop.pollAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } catch (const std::exception& e) {
        std::cerr << "devserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
