#pragma once
#include "client/game/view/sweep/SweepResultItemRender.h"

namespace game::view::sweep {

// An extra item of a sweep run; drawn as a dropped item is.
class SweepCarryOutItemRender final : public SweepResultItemRender {};

}  // namespace game::view::sweep
