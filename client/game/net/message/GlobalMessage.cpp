/*
 * Builds the message controllers, ties them to the socket and the display root, and resets them
 * together. install() attaches the socket and stores callbacks; the controllers themselves come
 * into being when the stored createControllers runs getInstance() for the first time. From then on
 * they stay in list_ and answer bus events.
 */
#include "client/game/net/message/GlobalMessage.h"

#include <utility>

#include "client/Game.h"
#include "client/Main.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/FBCDData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/utils/LocalShareManager.h"

namespace game::net::message {

// Each controller maps its handlers inside registered(), while this constructor is still running,
// so no addListenerHandler() or init() may call getInstance().
GlobalMessage::GlobalMessage() {
    registered<MailMessage>();
    registered<ConnectMessage>();
    registered<RoleInfomationMessage>();
    registered<EquipMessage>();
    registered<GoodsMessage>();
    registered<GameMessage>();
    registered<TaskMessage>();
    game::utils::LocalShareManager::saveMailList = [] { MailMessage::savetReceiveList(); };
}

GlobalMessage& GlobalMessage::getInstance() {
    // Created once and kept for the process, as every controller.
    static GlobalMessage instance;
    return instance;
}

void GlobalMessage::install(engine::IoLoop* loop, engine::RealTimerSource* timers) {
    GameSocket::instance()->attach(loop, timers);
    Game::createControllers = [] { getInstance(); };
    com::view::ViewRuntime::sendData = [](const std::shared_ptr<com::net::IData>& m) {
        GameSocket::instance()->sendData(m);
    };
}

void GlobalMessage::clear() {
    // A controller that does not override clear() gets the empty one of Message, so the loop
    // leaves its state as it is.
    for (const auto& c : list_) c->clear();
    game::data::FBCDData::clear();
}

}  // namespace game::net::message
