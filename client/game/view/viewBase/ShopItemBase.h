#pragma once
#include "client/com/components/Scale9Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One shop offer: name, picture in its quality frame, count, price beside a diamond and a buy button.
class ShopItemBase : public engine::ListItemRenderer {
public:
    ShopItemBase();

    engine::Ptr<engine::TextField> goodsName, count, costValue;
    engine::Ptr<engine::Image> icon, goods_quality;
    engine::Ptr<com::components::Scale9Button> buy_Scale9Button;
};

}  // namespace game::view::viewBase
