/*
 * Declares message 22020, a list of NightmareInfo pointers without a code, so an empty list leaves
 * nothing else to read.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/NightmareInfo.h"

namespace game::net::data::s {

struct SFbNightmareInfo final : com::net::Message<SFbNightmareInfo, 22020> {
    wire::list<Ptr<vo::NightmareInfo>> nightmareInfo;
    static constexpr auto fields = wire::fields(&SFbNightmareInfo::nightmareInfo, "nightmareInfo");
};

}  // namespace game::net::data::s
