#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/c/EmbedFields.h"

namespace game::net::data::c {

// Removes a gem: gemid is the mounted gem's item type.
struct CUnembed final : com::net::Message<CUnembed, 13011>, EmbedFields {};

}  // namespace game::net::data::c
