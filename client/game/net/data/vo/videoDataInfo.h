#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/videoHeroesVo.h"
#include "client/game/net/data/vo/videoUpgradeVo.h"
#include "client/game/net/data/vo/videoVo.h"

namespace game::net::data::vo {

// One recorded battle.
struct videoDataInfo final : com::net::ValueObject<videoDataInfo> {
    wire::u8 iswin;
    wire::list<Ptr<videoHeroesVo>> videoHeroes;
    wire::list<Ptr<videoVo>> videoCommands;  // in playback order
    wire::list<Ptr<videoUpgradeVo>> videoUpgrade;
    static constexpr auto fields = wire::fields(&videoDataInfo::iswin, "iswin", &videoDataInfo::videoHeroes,
                                                "videoHeroes", &videoDataInfo::videoCommands, "videoCommands",
                                                &videoDataInfo::videoUpgrade, "videoUpgrade");
};

}  // namespace game::net::data::vo
