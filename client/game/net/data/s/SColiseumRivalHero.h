/*
 * Declares message 33035, which describes one rival through two strings, three 32-bit figures, two
 * bytes and a list of hero pointers.
 */
#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ColiseumRivalHeroVO.h"

namespace game::net::data::s {

// A rival's card.
struct SColiseumRivalHero final : com::net::Message<SColiseumRivalHero, 33035> {
    std::string name;
    std::string guild;
    wire::i32 rank;
    wire::i32 wins;
    wire::i32 combat;
    wire::u8 pic;  // avatar-table id
    // Subtract one before using it as a level: 1 stands for VIP level 0, and 4 for level 3.
    wire::u8 vip;  // VIP level + 1
    wire::list<Ptr<vo::ColiseumRivalHeroVO>> heroes;
    static constexpr auto fields =
        wire::fields(&SColiseumRivalHero::name, "name", &SColiseumRivalHero::guild, "guild",
                     &SColiseumRivalHero::rank, "rank", &SColiseumRivalHero::wins, "wins",
                     &SColiseumRivalHero::combat, "combat", &SColiseumRivalHero::pic, "pic",
                     &SColiseumRivalHero::vip, "vip", &SColiseumRivalHero::heroes, "heroes");
};

}  // namespace game::net::data::s
