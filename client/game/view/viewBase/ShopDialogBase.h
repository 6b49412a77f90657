#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The shop's frame: the title, three tabs, the offer strip, the recharge button and the close button.
class ShopDialogBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 800, HEIGHT = 560;

    ShopDialogBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3;
    engine::Ptr<engine::List> list_shop;
    engine::Ptr<com::components::Scale9Button> changeScale9Button;
    engine::Ptr<engine::Button> btn_close;
};

}  // namespace game::view::viewBase
