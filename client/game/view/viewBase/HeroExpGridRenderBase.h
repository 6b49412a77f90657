#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The potion cell's layout: the button, the potion, its quality frame, its experience and its count.
class HeroExpGridRenderBase : public engine::ListItemRenderer {
public:
    HeroExpGridRenderBase();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> txt_add, txt_count;
};

}  // namespace game::view::viewBase
