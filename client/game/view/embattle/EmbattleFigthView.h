#pragma once
#include "client/game/view/viewBase/EmbattleFigthViewBase.h"

namespace game::view::embattle {

// The formation's bottom panel: hero count and power, stamina cost and enemy power, and the two buttons
// (automatic formation, into battle). Passive: the dialog writes the values and handles the buttons.
class EmbattleFigthView : public viewBase::EmbattleFigthViewBase {
public:
    void init() override;
};

}  // namespace game::view::embattle
