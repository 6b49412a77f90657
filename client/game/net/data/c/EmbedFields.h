#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

// The gem request layout of CEmbed and CUnembed.
struct EmbedFields {
    wire::i32 equid;
    wire::i32 gemid;
    static constexpr auto fields = wire::fields(&EmbedFields::equid, "equid", &EmbedFields::gemid, "gemid");
};

}  // namespace game::net::data::c
