#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// The code-and-count layout of SHeroTab and SArena_chance.
struct CodeCountFields {
    wire::u8 code;
    wire::u8 num;
    static constexpr auto fields = wire::fields(&CodeCountFields::code, "code", &CodeCountFields::num, "num");
};

}  // namespace game::net::data::s
