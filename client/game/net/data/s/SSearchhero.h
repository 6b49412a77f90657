/*
 * Lays out message 14020 as a code, the countdown and the TavernHeroVo list; cd is 32 bits wide,
 * unlike the 16-bit time of SStrengthen.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/TavernHeroVo.h"

namespace game::net::data::s {

struct SSearchhero final : com::net::Message<SSearchhero, 14020> {
    wire::u8 code;
    wire::i32 cd;  // seconds to the next free refresh
    wire::list<Ptr<vo::TavernHeroVo>> heroes;
    static constexpr auto fields =
        wire::fields(&SSearchhero::code, "code", &SSearchhero::cd, "cd", &SSearchhero::heroes, "heroes");
};

}  // namespace game::net::data::s
