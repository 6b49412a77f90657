#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One atlas cell: the button that is the whole cell, the portrait frame and the name below.
class PictureRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 98, HEIGHT = 150;

    PictureRenderBase();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> ico_hero;
    engine::Ptr<engine::TextField> txt_name;
};

}  // namespace game::view::viewBase
