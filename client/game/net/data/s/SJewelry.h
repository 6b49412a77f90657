/*
 * Gives message 13025 its members through the OrbLevelFields base, leaving its own body empty.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/OrbLevelFields.h"

namespace game::net::data::s {

struct SJewelry final : com::net::Message<SJewelry, 13025>, OrbLevelFields {};

}  // namespace game::net::data::s
