#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/HeroFields.h"

namespace game::net::data::s {

// Push: one hero gained or changed; the body is one hero record.
struct SNewhero final : com::net::Message<SNewhero, 14025>, vo::HeroFields {};

}  // namespace game::net::data::s
