#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/OrbLevelFields.h"

namespace game::net::data::s {

// Push with the layout of SJewelry; nothing subscribes.
struct SJewelryequ final : com::net::Message<SJewelryequ, 13026>, OrbLevelFields {};

}  // namespace game::net::data::s
