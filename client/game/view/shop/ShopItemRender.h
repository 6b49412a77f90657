#pragma once
#include "client/game/view/viewBase/ShopItemBase.h"

namespace game::view::shop {

// One offer of the shop, 246 x 421: name, picture in its quality frame, count, price and a buy button
// (a tap anywhere on the cell selects it).
class ShopItemRender : public viewBase::ShopItemBase {
public:
    ShopItemRender();

protected:
    void onDataChanged() override;
};

}  // namespace game::view::shop
