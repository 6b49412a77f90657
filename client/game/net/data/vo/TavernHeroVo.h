#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One tavern offer.
struct TavernHeroVo final : com::net::ValueObject<TavernHeroVo> {
    wire::u8 id;     // offer slot 1 to 3
    wire::i32 type;  // hero type
    wire::u8 lock;
    wire::u8 quality;
    wire::u8 ravity;  // rarity
    wire::u8 star;    // starting stars
    static constexpr auto fields = wire::fields(
        &TavernHeroVo::id, "id", &TavernHeroVo::type, "type", &TavernHeroVo::lock, "lock",
        &TavernHeroVo::quality, "quality", &TavernHeroVo::ravity, "ravity", &TavernHeroVo::star, "star");
};

}  // namespace game::net::data::vo
