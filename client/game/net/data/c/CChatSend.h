#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/c/TypeContentFields.h"

namespace game::net::data::c {

// type: 1 world, 2 horn; the layout of CFeedback.
struct CChatSend final : com::net::Message<CChatSend, 27010>, TypeContentFields {};

}  // namespace game::net::data::c
