#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The arena portrait cell, 84 x 84: the framed button, the portrait inset by 6 and the frame's overlay,
// both inside the button so that they press and scale with it.
class ArenaCreateNameRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 84;
    ArenaCreateNameRenderBase();

    engine::Ptr<engine::Button> ico_hero;
    engine::Ptr<engine::Image> head;
    engine::Ptr<engine::Image> mask;
};

}  // namespace game::view::viewBase
