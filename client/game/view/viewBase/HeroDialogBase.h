#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

// The hero hall's frame: four tab buttons, the close button and the rules over the hero list.
class HeroDialogBase : public com::dialog::TabDialog {
public:
    static constexpr float LIST_X = 76, LIST_Y = 468;
    static constexpr float FRAME_W = 856;
    // The title bar's name plate, where each tab's panel lays its heading picture.
    static constexpr float PLATE_X = 308, PLATE_Y = 8;
    // The tab buttons, top to bottom from TABS_Y, each TAB_OUT units out of the frame's right edge.
    static constexpr float TAB_W = 173, TAB_H = 86, TAB_OUT = 104, TABS_Y = 70;
    // Where a tab's caption lies: in the part out of the frame, clear of the "new" marker.
    static engine::Rectangle captionBounds();

    HeroDialogBase();

    engine::Ptr<engine::Scale9Image> ui_tanchukuangdi01_jiemian11914;
    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3, tab_4;
    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan02_jiemian161427,
        ui_zhuangshixianquan02_jiemian161428;

    void dispose() override;
};

}  // namespace game::view::viewBase
