#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The stone cell's layout (100 x 100): the button, the stone's picture, its quality frame and the owned
// count.
class StoneRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 100;

    StoneRenderBase();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> count;
};

}  // namespace game::view::viewBase
