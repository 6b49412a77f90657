#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::widget {
class EquipStatPanel;
}

namespace game::view::viewBase {

// The choose-equipment dialog's layout: 780 x 520, the item list on its back, the chosen item's picture,
// name, level, wearer and stats on the backs `bgImage0`..`bgImage4`, the main button and the close button.
class BagEquipDlgBase : public com::dialog::TabDialog {
public:
    BagEquipDlgBase();

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::List> list_eq;
    engine::Ptr<com::components::Scale9Button> replace_Scale9Button;
    engine::Ptr<engine::Image> icon, quality, icon_hero, quality_hero;
    engine::Ptr<engine::TextField> text_Item, useleve, title, useTitle, heroName;
    engine::Ptr<widget::EquipStatPanel> stats;
};

}  // namespace game::view::viewBase
