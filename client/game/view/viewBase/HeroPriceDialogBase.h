#pragma once

#include "client/com/dialog/Dialog.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::heroHall::render {
class HeroStatRows;
}

namespace game::view::viewBase {

// The advance result's layout: 420 x 420, the title and the portraits before and after (`view_evo`) over a
// separator, and the stat rows.
class HeroPriceDialogBase : public com::dialog::Dialog {
public:
    HeroPriceDialogBase();

    engine::Ptr<engine::Sprite> view_evo;
    engine::Ptr<engine::TextField> text_Title;
    engine::Ptr<engine::Image> icon, icon1, quality, quality1;
    engine::Ptr<heroHall::render::HeroStatRows> stats;
};

}  // namespace game::view::viewBase
