/*
 * Builds the tables, the world, the game server and the web server in the order they depend on
 * each other, and links web purchases to the game. It also rewrites the settings so that a client
 * reaches these servers.
 */
#include "devserver/DevServer.h"

#include "engine/core/Log.h"

namespace devserver {

DevServer::DevServer(engine::IoLoop& loop, DevSettings settings, int gamePort, int httpPort)
    : settings_(std::move(settings)),
      tables_(std::make_unique<Tables>(settings_.tables)),
      world_(std::make_unique<World>(settings_.stateFile)) {
    // Runs before the game server is created, so that it starts on the repaired world.
    for (const auto& line : world_->repair(*tables_)) engine::log::warn("devserver: world file: " + line);
    game_ = GameServer::create(loop, settings_, *world_, *tables_, gamePort);
    web_ = std::make_unique<WebServer>(settings_, game_->port(), httpPort);
    game_->purchaseFeed = [web = web_.get()] { return web->takePurchases(); };
}

DevServer::~DevServer() {
    // The feed holds a plain pointer to the web server, so it is cleared before that server goes.
    game_->purchaseFeed = nullptr;
    web_.reset();
    game_.reset();
}

DevSettings DevServer::clientSettings() const {
    DevSettings s = settings_;
    // The wildcard address is for listening, so clients get loopback instead.
    std::string host = settings_.host == "0.0.0.0" ? "127.0.0.1" : settings_.host;
    std::string base = "http://" + host + ":" + std::to_string(httpPort()) + "/";
    auto pathAfterHost = [](const std::string& url, const std::string& fallback) {
        auto scheme = url.find("://");
        auto slash = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
        // A path of /x/y/ after the host yields x/y/; without a scheme or a slash after the host
        // the fallback is used.
        return slash == std::string::npos ? fallback : url.substr(slash + 1);
    };
    s.shared.web_base = base + pathAfterHost(settings_.shared.web_base, "");
    s.shared.push_base = base + pathAfterHost(settings_.shared.push_base, "push/");
    s.shared.account_base = base + pathAfterHost(settings_.shared.account_base, "7lorlor/");
    s.shared.game_port = gamePort();
    s.shared.http_port = httpPort();
    return s;
}

}  // namespace devserver
