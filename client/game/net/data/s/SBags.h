#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SBags final : com::net::Message<SBags, 13027> {
    wire::u8 code;
    wire::u8 tab;
    wire::i16 bags;  // new bag size in slots
    static constexpr auto fields =
        wire::fields(&SBags::code, "code", &SBags::tab, "tab", &SBags::bags, "bags");
};

}  // namespace game::net::data::s
