#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The recipe cell's layout (98 x 132): the button face, the item's icon in its quality frame, the soul
// mark, a text across the top and one below.
class GoodsGuideGridBase : public engine::ListItemRenderer {
public:
    static constexpr float kWidth = 98, kHeight = 132;

    GoodsGuideGridBase();

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> ico_equip, ico_quality, hun;
    engine::Ptr<engine::TextField> txt_name, txt_level;
};

}  // namespace game::view::viewBase
