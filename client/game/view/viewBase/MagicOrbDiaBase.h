#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

// The orb dialog's window: two tabs, a close button and the title.
class MagicOrbDiaBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 880, HEIGHT = 560;
    MagicOrbDiaBase();
    engine::Ptr<com::components::TabButton> tab_1, tab_2;
    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::Image> Title;
};

}  // namespace game::view::viewBase
