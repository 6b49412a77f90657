#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// An item tile of a sweep run: the frame (a button that takes no touches) holding the picture, the
// quality frame and a count field.
class SweepItemRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 98;
    SweepItemRenderBase();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> icon;
    engine::Ptr<engine::Image> quality;
    engine::Ptr<engine::TextField> text_num;
};

}  // namespace game::view::viewBase
