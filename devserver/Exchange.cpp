/*
 * Bundles what answering one request needs, as references into the server and connection, so an
 * Exchange must not outlive either.
 */
#include "devserver/Exchange.h"

#include "devserver/Connection.h"
#include "devserver/GameServer.h"
#include "devserver/World.h"

namespace devserver {

Exchange::Exchange(GameServer& s, Connection& c)
    : server(s), connection(c), world(s.world()), tables(s.tables()), settings(s.settings()) {}

// Looked up anew on each call; uid 0 means nobody is logged in.
Player* Exchange::player() {
    return connection.uid ? world.byId(connection.uid) : nullptr;
}

void Exchange::send(const com::net::DataBase& msg) {
    connection.sendFrame(msg.getCmd(), msg.serialize());
}

void Exchange::broadcast(const com::net::DataBase& msg) {
    server.pushToAll(msg);
}

}  // namespace devserver
