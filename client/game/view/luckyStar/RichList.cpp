/*
 * Sends the ranking request from init and passes the reply, which arrives as a notification, to
 * the base class to be shown.
 */
#include "client/game/view/luckyStar/RichList.h"

#include <memory>

#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/luckyStar/RichItemRender.h"

namespace game::view::luckyStar {

namespace s = net::data::s;

RichList::RichList()
    : RankList(HEIGHT, RichItemRender::HEIGHT, [] { return std::make_shared<RichItemRender>(); }) {}

void RichList::init() {
    auto rank = std::make_shared<net::data::c::CLuck_rank>();
    rank->type = 1;
    sendMessage(rank);
}

std::vector<std::string> RichList::listNotificationName() {
    // The notification name is the reply's command number in decimal, so the string must be built
    // from the same CMD as the reply type handled below.
    return {std::to_string(s::SLuck_rank::CMD)};
}

void RichList::handleNotification(com::mvc::INotification& note) {
    showReply<s::SLuck_rank>(note);
}

}  // namespace game::view::luckyStar
