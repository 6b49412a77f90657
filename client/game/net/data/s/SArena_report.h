#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ReportList.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_report final : com::net::Message<SArena_report, 23014> {
    wire::list<Ptr<vo::ReportList>> lists;
    static constexpr auto fields = wire::fields(&SArena_report::lists, "lists");
};

}  // namespace game::net::data::s
