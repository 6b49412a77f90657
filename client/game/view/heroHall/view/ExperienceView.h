#pragma once
#include "client/game/view/heroHall/view/EquimentView.h"

namespace game::view::heroHall::view {

// The experience tab: the equipment tab with the potion grid in place of the item slots; automatic
// equipping also switches the hall back to the equipment tab.
class ExperienceView : public EquimentView {
public:
    void init() override;

protected:
    void onAutoEquip() override;
};

}  // namespace game::view::heroHall::view
