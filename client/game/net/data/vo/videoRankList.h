#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One recorded clear in the list of a stage.
struct videoRankList final : com::net::ValueObject<videoRankList> {
    std::string name;
    wire::i32 power;   // line-up power
    wire::u8 picture;  // portrait id
    static constexpr auto fields = wire::fields(&videoRankList::name, "name", &videoRankList::power, "power",
                                                &videoRankList::picture, "picture");
};

}  // namespace game::net::data::vo
