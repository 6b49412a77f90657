#pragma once
#include <string>
#include <vector>

#include "client/game/view/component/BuyRender.h"
#include "client/game/view/viewBase/ZRUIFastBuyBase.h"

namespace game::view::component {

// The quick buy: up to three shop offers of one item type, each bought with one tap through the goods
// controller; stays open after a purchase.
class ZRFastBuyComponent : public viewBase::ZRUIFastBuyBase {
public:
    static constexpr int FAST_BUY_MONEY = 1;
    static constexpr int FAST_BUY_STAR = 3;
    static constexpr int FAST_BUY_HORN = 8;
    static constexpr int FAST_BUY_SWEEP = 12;

    ZRFastBuyComponent();

    int buy_type = 0;

    void init() override;
    void addListenerHandler() override;
    void show() override;

    // count x cost as a decimal number, without a decimal point when integral.
    static std::string priceText(double price);
    const std::vector<engine::Ptr<BuyRender>>& tiles() const { return tiles_; }

private:
    void onBack(engine::Event& event);
    void onBuy(engine::Event& event);

    std::vector<engine::Ptr<BuyRender>> tiles_;
};

}  // namespace game::view::component
