#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// The prize-state layout of SInviteGetPrize and SLoginGetPrize.
struct PrizeStateFields {
    wire::u8 code;
    wire::u8 num;
    wire::u8 state;
    static constexpr auto fields = wire::fields(&PrizeStateFields::code, "code", &PrizeStateFields::num,
                                                "num", &PrizeStateFields::state, "state");
};

}  // namespace game::net::data::s
