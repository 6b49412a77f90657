#pragma once
#include "client/com/net/DataBase.h"

namespace devserver {

class Connection;
class GameServer;
class World;
class Tables;
struct DevSettings;
struct Player;

// What a request handler works with: the connection it answers, the world and the tables.
class Exchange {
public:
    Exchange(GameServer& server, Connection& connection);

    GameServer& server;
    Connection& connection;
    World& world;
    const Tables& tables;
    const DevSettings& settings;

    // The logged-in player, or nullptr.
    Player* player();
    // A frame of the message's command to this connection.
    void send(const com::net::DataBase& msg);
    // The message to every logged-in connection, this one included.
    void broadcast(const com::net::DataBase& msg);
};

}  // namespace devserver
