#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The item slot cell's layout: the button, the worn item, the slot-type mark, the quality frame, the
// better-item mark and the strengthening level.
class HeroEquipRenderBase : public engine::ListItemRenderer {
public:
    HeroEquipRenderBase();

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> ico_equip, tag_equip, quality, tag_add;
    engine::Ptr<engine::TextField> txt_level;
};

}  // namespace game::view::viewBase
