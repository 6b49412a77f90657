#pragma once
#include "client/game/view/viewBase/CityActiveBarBase.h"

namespace game::view::city {

// The activity bar of the town HUD.
class CityActiveBar : public viewBase::CityActiveBarBase {};

}  // namespace game::view::city
