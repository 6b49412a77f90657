/*
 * Declares message 26005, a list of newMail pointers; SMailNotice, by contrast, has no members at
 * all.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/newMail.h"

namespace game::net::data::s {

struct SMailList final : com::net::Message<SMailList, 26005> {
    wire::list<Ptr<vo::newMail>> mail;
    static constexpr auto fields = wire::fields(&SMailList::mail, "mail");
};

}  // namespace game::net::data::s
