#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One avatar cell: the frame's back (the button), the picture inset by 6 and the frame's front.
class SinglePhotoViewBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 84;

    SinglePhotoViewBase();

    engine::Ptr<engine::Button> potoBg;
    engine::Ptr<engine::Image> imagePh, mask;
};

}  // namespace game::view::viewBase
