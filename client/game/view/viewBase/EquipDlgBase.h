#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::widget {
class EquipStatPanel;
}

namespace game::view::viewBase {

// The item-slot dialog's layout: 400 x 520, the item's picture and name, the stat lines on their backs
// `bgImage0`..`bgImage3` and the four buttons.
class EquipDlgBase : public com::dialog::Dialog {
public:
    EquipDlgBase();

    engine::Ptr<com::components::Scale9Button> replace_Scale9Button, strengthen_Scale9Button,
        embed_Scale9Button, fall_Scale9Button;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> nameTxt;
    engine::Ptr<widget::EquipStatPanel> stats;
};

}  // namespace game::view::viewBase
