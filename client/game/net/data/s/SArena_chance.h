#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/CodeCountFields.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_chance final : com::net::Message<SArena_chance, 23024>, CodeCountFields {};

}  // namespace game::net::data::s
