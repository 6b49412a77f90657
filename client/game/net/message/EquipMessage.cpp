#include "client/game/net/message/EquipMessage.h"

namespace game::net::message {

void EquipMessage::addListenerHandler() {}

}  // namespace game::net::message
