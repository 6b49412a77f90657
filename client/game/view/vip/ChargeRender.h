#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class DiamondShopData;
}

namespace game::view::vip {

// One diamond product of the recharge page, 284 × 109: its picture, name and price; the whole tile is
// one button whose tap starts the store purchase.
class ChargeRender : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 284;
    static constexpr float HEIGHT = 109;
    ChargeRender();

    std::shared_ptr<game::data::DiamondShopData> diamondData;
    engine::Ptr<engine::Button> view;
    engine::Ptr<engine::Image> container;
    engine::Ptr<engine::TextField> dValue;
    engine::Ptr<engine::TextField> cost;

    // The price text of a product on this device.
    static std::string priceText(const game::data::DiamondShopData& d);
    // Starts the purchase of a product (a failure to start shows the "buying" tip).
    static void buy(const game::data::DiamondShopData& d);

protected:
    void onDataChanged() override;
};

}  // namespace game::view::vip
