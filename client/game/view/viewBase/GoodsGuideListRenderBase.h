#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The item cell's layout (360 x 127): the row background and its glow, the item's icon, frame and soul mark,
// name, sort, level and strengthening, and the diamond offer.
class GoodsGuideListRenderBase : public com::view::Clickable {
public:
    GoodsGuideListRenderBase();

    engine::Ptr<engine::Scale9Image> bg, tag_selected;
    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> ico_equip, ico_quality, hun, diaIcon;
    engine::Ptr<engine::TextField> txt_name, txt_sort, txt_level, txt_strengthen;
    engine::Ptr<com::components::Scale9Button> btnbuy_Scale9Button;
};

}  // namespace game::view::viewBase
