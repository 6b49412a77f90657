/*
 * Declares message 33014, a list of ColiseumReportList pointers with no code beside it, so the
 * list is the entire content.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ColiseumReportList.h"

namespace game::net::data::s {

struct SColiseumReport final : com::net::Message<SColiseumReport, 33014> {
    wire::list<Ptr<vo::ColiseumReportList>> lists;
    static constexpr auto fields = wire::fields(&SColiseumReport::lists, "lists");
};

}  // namespace game::net::data::s
