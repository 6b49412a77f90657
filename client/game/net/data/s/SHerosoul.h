/*
 * Declares message 13067, the state of the soul wheel: a code, two independent 32-bit countdowns,
 * the coin draws left and a list of heroSoulList pointers. The result of a single draw comes in
 * SGetherosoul, which calls the remaining draws num.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/heroSoulList.h"

namespace game::net::data::s {

struct SHerosoul final : com::net::Message<SHerosoul, 13067> {
    wire::u8 code;
    wire::i32 time;       // refresh countdown, seconds
    wire::i32 coin_time;  // coin countdown
    wire::u8 lefttimes;   // coin draws left
    wire::list<Ptr<vo::heroSoulList>> herosoul;
    static constexpr auto fields =
        wire::fields(&SHerosoul::code, "code", &SHerosoul::time, "time", &SHerosoul::coin_time, "coin_time",
                     &SHerosoul::lefttimes, "lefttimes", &SHerosoul::herosoul, "herosoul");
};

}  // namespace game::net::data::s
