#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The drop row's layout (350 x 130): the background, the place's picture on its backing under its frame,
// the go button and the four texts.
class GoodsDropGuideRenderBase : public com::view::Clickable {
public:
    GoodsDropGuideRenderBase();

    // The row's background takes the row's taps; the go button does the same.
    engine::Ptr<com::components::Scale9Button> bg, taggoto_Scale9Button;
    engine::Ptr<engine::Image> backing, ico_hero, but_bg;
    engine::Ptr<engine::TextField> txt_isOpen, txt_des1, txt_drop, txt_droptype;
};

}  // namespace game::view::viewBase
