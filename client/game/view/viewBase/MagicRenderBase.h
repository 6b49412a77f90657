#pragma once
#include "client/com/view/Clickable.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// One orb cell of 98 x 98: the cell button (pivot at its centre, for the shake), the item picture, the
// quality frame, the check mark and the level text.
class MagicRenderBase : public com::view::Clickable {
public:
    static constexpr float SIZE = 98;

    MagicRenderBase();

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> _picture, _quality, _selectedImage;
    engine::Ptr<engine::TextField> txt_Lv;
};

}  // namespace game::view::viewBase
