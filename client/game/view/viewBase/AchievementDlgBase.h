#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"

namespace game::view::viewBase {

// The achievements' frame: four tabs one under the other on the left, the panel beside them, the
// heading with its title, the close button.
class AchievementDlgBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 960, HEIGHT = 560;
    // Where a tab's panel lies in the dialog.
    static constexpr float PANEL_X = 116, PANEL_Y = 78, PANEL_W = 830, PANEL_H = 470;

    AchievementDlgBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3, tab_4;
    engine::Ptr<engine::Button> btn_close;

    void dispose() override;
};

}  // namespace game::view::viewBase
