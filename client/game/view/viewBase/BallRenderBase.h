#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The gem cell's layout (98 x 98): the button, the gem's picture, its quality frame and its level.
class BallRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 98;

    BallRenderBase();

    engine::Ptr<engine::Button> bgBut;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> lv;
};

}  // namespace game::view::viewBase
