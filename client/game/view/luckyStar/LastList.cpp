/*
 * Requests the recent winners and shows them through RankList, which gets the row height and a
 * factory for the row renderers.
 */
#include "client/game/view/luckyStar/LastList.h"

#include <memory>

#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/luckyStar/LastItemRender.h"

namespace game::view::luckyStar {

namespace s = net::data::s;

LastList::LastList()
    : RankList(HEIGHT, LastItemRender::HEIGHT, [] { return std::make_shared<LastItemRender>(); }) {}

void LastList::init() {
    sendMessage<net::data::c::CLuck_rebate>();
}

std::vector<std::string> LastList::listNotificationName() {
    // The reply's command number, as text, is the notification name that brings
    // handleNotification() its rows.
    return {std::to_string(s::SLuck_rebate::CMD)};
}

void LastList::handleNotification(com::mvc::INotification& note) {
    showReply<s::SLuck_rebate>(note);
}

}  // namespace game::view::luckyStar
