#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "devserver/WebServer.h"

#include "client/com/net/DataBase.h"
#include "devserver/DevSettings.h"
#include "devserver/FaultPlan.h"
#include "devserver/Handlers.h"
#include "engine/core/IoLoop.h"
#include "engine/net/TcpListener.h"

namespace devserver {

class Connection;
class World;
class Tables;

// The TCP game server: one thread, polled on the caller's IoLoop (the listener, every connection and
// the server itself, which sends delayed frames and saves the world). Loop, world and tables must
// outlive it.
class GameServer final : public engine::Pollable {
    struct Key {};

public:
    // Room for a burst of a few hundred connects before the first poll accepts them.
    static constexpr int kListenBacklog = 1024;

    // Listens on settings.host:port (port 0 picks a free one); throws engine::Error when it cannot.
    static std::shared_ptr<GameServer> create(engine::IoLoop& loop, const DevSettings& settings, World& world,
                                              const Tables& tables, int port);
    GameServer(Key, engine::IoLoop& loop, const DevSettings& settings, World& world, const Tables& tables);
    ~GameServer() override;

    int port() const;
    const DevSettings& settings() const { return settings_; }
    World& world() { return world_; }
    const Tables& tables() const { return tables_; }
    FaultPlan& faults() { return faults_; }
    Handlers& handlers() { return handlers_; }

    // Log lines go here; the default writes them to the engine log. Secrets never reach it.
    std::function<void(const std::string&)> logSink;
    void log(const std::string& line) const;

    void poll() override;
    // Some connection has a whole request waiting to be answered.
    bool busy() const override;
    // Decodes and answers one client frame.
    void handle(Connection& connection, int cmd, std::span<const std::uint8_t> payload);

    // Open connections that sent the identity string.
    std::size_t connectionCount() const;
    // Reply bytes queued for all connections and not yet taken by their clients.
    std::size_t pendingOutput() const;
    // To every logged-in connection.
    void pushToAll(const com::net::DataBase& msg);
    // To every identified connection, logged in or not: any message, a system code (10001), raw bytes,
    // a frame of a command without a class, or a registered message cut short.
    void inject(const com::net::DataBase& msg);
    void sendSystemCode(int code, int type = 1);
    void sendRaw(const std::vector<std::uint8_t>& bytes);
    void sendUnregistered(int cmd = 12000);
    void sendShortPayload(int cmd = 11000);
    void closeAll();
    // One injection by name, for the command line and the console: "code:N", "push:CMD",
    // "unregistered[:CMD]", "short:CMD", "close", "day:N" and "minutes:N" (the server's clock moved
    // on, as the GM commands move it); spaces work as colons. Throws engine::Error.
    void act(const std::string& action);
    // A second login of `uid`: every other connection of it gets system code 1002 and is logged out.
    void dropLogin(int uid, const Connection& keep);
    // Saves the world now when it changed.
    void saveWorld();
    // Purchases confirmed by the store callback, polled with the connections; each is credited once.
    std::function<std::vector<WebServer::Purchase>()> purchaseFeed;
    // Credits a purchase to the player named by its order tag; false when tag or product is unknown.
    bool credit(const WebServer::Purchase& purchase);

private:
    void accept(std::shared_ptr<engine::TcpSocket> socket);
    // Stamina that came back and a new day's counts, pushed to each logged-in player.
    void followClock(bool newDay);

    engine::IoLoop& loop_;
    const DevSettings& settings_;
    World& world_;
    const Tables& tables_;
    FaultPlan faults_;
    Handlers handlers_;
    std::shared_ptr<engine::TcpListener> listener_;
    std::vector<std::unique_ptr<Connection>> connections_;
    int nextConnection_ = 1;
    bool dirty_ = false;
    std::chrono::steady_clock::time_point lastSave_{};
    int clockChecked_ = 0;  // server time of the last stamina check (seconds)
};

}  // namespace devserver
