/*
 * Hands a message straight to the shared GameSocket, adding no checks here.
 */
#include "client/game/net/message/Notify.h"

#include "client/game/net/GameSocket.h"

namespace game::net::message {

void Notify::sendMessage(const com::net::IData& data) {
    GameSocket::instance()->sendData(data);
}

}  // namespace game::net::message
