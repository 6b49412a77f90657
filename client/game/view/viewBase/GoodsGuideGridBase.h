#pragma once

#include "client/com/view/Clickable.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The recipe cell's layout (98 x 132): the item's icon in its quality frame, the soul mark, a text across the
// top and one below.
class GoodsGuideGridBase : public com::view::Clickable {
public:
    GoodsGuideGridBase();

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> ico_equip, ico_quality, hun;
    engine::Ptr<engine::TextField> txt_name, txt_level;
};

}  // namespace game::view::viewBase
