/*
 * Lays out message 34020 as two separate lists, the heroes first and then the videoDataInfo
 * records, of which any after the first are received but not played.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/videoDataInfo.h"
#include "client/game/net/data/vo/videoHeroes.h"

namespace game::net::data::s {

struct SVideoInfo final : com::net::Message<SVideoInfo, 34020> {
    wire::list<Ptr<vo::videoHeroes>> heroes;
    wire::list<Ptr<vo::videoDataInfo>> videoData;  // only the first plays
    static constexpr auto fields =
        wire::fields(&SVideoInfo::heroes, "heroes", &SVideoInfo::videoData, "videoData");
};

}  // namespace game::net::data::s
