#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One tile of the daily VIP gift, 98 wide: the slot button, and in its content the picture, the quality
// frame, the name under the slot and the count, so that they press with it.
class VipRewardRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 98;
    static constexpr float HEIGHT = 135;
    VipRewardRenderBase();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> ico_goods;
    engine::Ptr<engine::Image> quality;
    engine::Ptr<engine::TextField> txt_name;
    engine::Ptr<engine::TextField> txt_num;
};

}  // namespace game::view::viewBase
