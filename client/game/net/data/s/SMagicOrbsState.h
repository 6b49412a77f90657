/*
 * Declares message 13024, one list of magicOrbsStateVO pointers in which position matters, so
 * sorting or filtering it loses the level order.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/magicOrbsStateVO.h"

namespace game::net::data::s {

struct SMagicOrbsState final : com::net::Message<SMagicOrbsState, 13024> {
    wire::list<Ptr<vo::magicOrbsStateVO>> magicOrbs;  // in level order
    static constexpr auto fields = wire::fields(&SMagicOrbsState::magicOrbs, "magicOrbs");
};

}  // namespace game::net::data::s
