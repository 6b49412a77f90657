/*
 * Declares message 14038, a one-byte code with a list of GateHero pointers, where SHeroBuy has
 * just one state byte.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/GateHero.h"

namespace game::net::data::s {

struct SIsHeroBuy final : com::net::Message<SIsHeroBuy, 14038> {
    wire::u8 code;
    wire::list<Ptr<vo::GateHero>> heroes;
    static constexpr auto fields = wire::fields(&SIsHeroBuy::code, "code", &SIsHeroBuy::heroes, "heroes");
};

}  // namespace game::net::data::s
