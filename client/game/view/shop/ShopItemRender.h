#pragma once
#include "client/com/components/Scale9Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::shop {

// One offer of the shop, 246 x 421: name, picture in its quality frame, count, price and a buy button
// (a tap anywhere on the cell selects it).
class ShopItemRender : public engine::ListItemRenderer {
public:
    ShopItemRender();
    engine::Ptr<engine::TextField> goodsName, count, costValue;
    engine::Ptr<engine::Image> icon, goods_quality;
    engine::Ptr<com::components::Scale9Button> buy_Scale9Button;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::shop
