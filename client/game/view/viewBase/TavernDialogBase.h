#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"

namespace game::view::viewBase {

// The tavern's frame: three tabs stacked on the left edge, the title and the close button. The tab
// panels lay themselves out in the frame's coordinates, right of the tabs.
class TavernDialogBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 920, HEIGHT = 560, PANEL_X = 140, PANEL_Y = 76;

    TavernDialogBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3;
    engine::Ptr<engine::Button> btn_close;

    void dispose() override;
};

}  // namespace game::view::viewBase
