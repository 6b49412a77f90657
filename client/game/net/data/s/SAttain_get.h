#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SAttain_get final : com::net::Message<SAttain_get, 24004> {
    wire::u8 code;
    wire::i16 id;   // next achievement of the chain, 0 none
    wire::u8 type;  // its state
    static constexpr auto fields =
        wire::fields(&SAttain_get::code, "code", &SAttain_get::id, "id", &SAttain_get::type, "type");
};

}  // namespace game::net::data::s
