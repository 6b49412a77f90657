#pragma once
#include <memory>

#include "devserver/DevSettings.h"
#include "devserver/GameServer.h"
#include "devserver/Tables.h"
#include "devserver/WebServer.h"
#include "devserver/World.h"
#include "engine/core/IoLoop.h"

namespace devserver {

// The whole stand-in: tables, world, the game server polled on the caller's loop and the web services
// on their own thread. Ports 0 pick free loopback ports (tests, the demo); the loop must outlive it.
class DevServer {
public:
    DevServer(engine::IoLoop& loop, DevSettings settings, int gamePort = 0, int httpPort = 0);
    ~DevServer();

    int gamePort() const { return game_->port(); }
    int httpPort() const { return web_->port(); }
    // The settings as the client should see them: base addresses and port pointing at this server.
    DevSettings clientSettings() const;

    const DevSettings& settings() const { return settings_; }
    GameServer& game() { return *game_; }
    WebServer& web() { return *web_; }
    World& world() { return *world_; }
    const Tables& tables() const { return *tables_; }

private:
    DevSettings settings_;
    std::unique_ptr<Tables> tables_;
    std::unique_ptr<World> world_;
    std::shared_ptr<GameServer> game_;
    std::unique_ptr<WebServer> web_;
};

}  // namespace devserver
