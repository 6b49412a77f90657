#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/c/EmbedFields.h"

namespace game::net::data::c {

// Mounts a gem: gemid is its owned-item id.
struct CEmbed final : com::net::Message<CEmbed, 13010>, EmbedFields {};

}  // namespace game::net::data::c
