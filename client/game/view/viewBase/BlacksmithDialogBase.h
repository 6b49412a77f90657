#pragma once

#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"

namespace game::view::viewBase {

// The smithy's layout: 780 x 580, the panel behind the left-hand grid, the title, the two tabs and the close
// button.
class BlacksmithDialogBase : public com::dialog::TabDialog {
public:
    BlacksmithDialogBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2;
    engine::Ptr<engine::Button> btn_close;
    // The panel behind the left-hand grid.
    engine::Ptr<engine::DisplayObject> bgImage;
};

}  // namespace game::view::viewBase
