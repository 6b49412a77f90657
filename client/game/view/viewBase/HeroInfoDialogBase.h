#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::heroHall::render {
class HeroStatRows;
}

namespace game::view::viewBase {

// The hero details' layout: 660 x 540, the trait icon and description, the job and usual weapon, the stat
// rows and the dismissal button.
class HeroInfoDialogBase : public com::dialog::Dialog {
public:
    HeroInfoDialogBase();

    engine::Ptr<engine::Image> joy;
    engine::Ptr<engine::TextField> skillDes, text_expert, text_HabitWeapon, text_expertValue,
        text_HabitWeaponValue;
    engine::Ptr<com::components::Scale9Button> heroBreak_Scale9Button;
    engine::Ptr<heroHall::render::HeroStatRows> stats;
};

}  // namespace game::view::viewBase
