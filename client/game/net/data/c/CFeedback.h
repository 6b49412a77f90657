#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/c/TypeContentFields.h"

namespace game::net::data::c {

// type: the feedback tab + 1; content: the typed text.
struct CFeedback final : com::net::Message<CFeedback, 10010>, TypeContentFields {};

}  // namespace game::net::data::c
