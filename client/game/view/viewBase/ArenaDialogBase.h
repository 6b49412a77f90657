#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The arena: frame, title bar with the title and the honour beside its icon, four tabs down the left and
// the close button.
class ArenaDialogBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 940;
    static constexpr float HEIGHT = 540;

    ArenaDialogBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3, tab_4;
    engine::Ptr<engine::DisplayObject> btn_close;
    engine::Ptr<engine::TextField> txtfigthNum;
};

}  // namespace game::view::viewBase
