#pragma once
#include "client/game/view/viewBase/CityMenuBarBase.h"

namespace game::view::city {

// The menu bar as the town builds it: its buttons are the unlock anchors of the same names.
class CityMenuBar : public viewBase::CityMenuBarBase {
public:
    void init() override;
};

}  // namespace game::view::city
