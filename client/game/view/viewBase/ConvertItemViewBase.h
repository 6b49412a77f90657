#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One offer cell of the honour exchange, 175 x 205: the item square (icon, quality frame and soul mark
// inside the button), the name and the price beside the honour icon, each on its shade.
class ConvertItemViewBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 175;
    static constexpr float HEIGHT = 205;
    ConvertItemViewBase();

    engine::Ptr<engine::TextField> txtName, txtFightNum;
    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> ico, head, hun;
};

}  // namespace game::view::viewBase
