#pragma once
#include <memory>

#include "client/game/view/viewBase/ChargeRenderBase.h"

namespace game::data {
class DiamondShopData;
}

namespace game::view::vip {

// One diamond product of the recharge page: its picture, name and price on the tile `view`, whose tap
// (and only that) starts the store purchase.
class ChargeRender : public viewBase::ChargeRenderBase {
public:
    ChargeRender();

    std::shared_ptr<game::data::DiamondShopData> diamondData;

    // The price text of a product on this device.
    static std::string priceText(const game::data::DiamondShopData& d);
    // Starts the purchase of a product (a failure to start shows the "buying" tip).
    static void buy(const game::data::DiamondShopData& d);

protected:
    void onDataChanged() override;
};

}  // namespace game::view::vip
