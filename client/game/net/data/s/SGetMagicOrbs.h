#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Not final: the orb cell record derives from it.
struct SGetMagicOrbs : com::net::Message<SGetMagicOrbs, 13022> {
    wire::u8 code;
    wire::u8 level;
    wire::i32 id;    // owned-item id of the drawn orb
    wire::i32 type;  // its item type, 0 = none
    static constexpr auto fields = wire::fields(&SGetMagicOrbs::code, "code", &SGetMagicOrbs::level, "level",
                                                &SGetMagicOrbs::id, "id", &SGetMagicOrbs::type, "type");
};

}  // namespace game::net::data::s
