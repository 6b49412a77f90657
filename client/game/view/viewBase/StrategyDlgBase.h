#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/components/TabMenu.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The strategy tips dialog: two tabs, the close button and the card list in a wooden frame.
class StrategyDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 800, HEIGHT = 371, FRAME_Y = 70;
    StrategyDlgBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2;
    engine::Ptr<com::components::TabMenu> tabMenu;
    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::List> list_btn;
};

}  // namespace game::view::viewBase
