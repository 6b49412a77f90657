#pragma once

#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "client/game/view/widget/GoodsGuideListRender.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The item panel's layout (408 x 570): the item cell, the source line between separators, the dark box
// `bgImage` with the stat block or the description, and the OK and swallow buttons.
class GoodsGuideInfoViewBase : public com::view::Clickable {
public:
    GoodsGuideInfoViewBase();

    engine::Ptr<engine::Scale9Image> ui_tipstanchukuangdi01_jiemian00, bgImage;
    // The separators above and below the source line and above the buttons.
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan02_jiemian54160, ui_zhuangshixianquan02_jiemian54210,
        ui_zhuangshixianquan02_jiemian54450;
    engine::Ptr<widget::GoodsGuideListRender> grid;
    engine::Ptr<engine::TextField> txt_get, txt_des;
    engine::Ptr<engine::Sprite> view_equip;
    std::array<engine::Ptr<engine::TextField>, 10> statName, statValue;  // by the order of MAGICBALL
    engine::Ptr<com::components::Scale9Button> btnok_Scale9Button, btnSwallow_Scale9Button;
};

}  // namespace game::view::viewBase
