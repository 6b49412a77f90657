#pragma once
#include <memory>
#include <vector>

#include "client/game/data/ShopData.h"
#include "client/game/view/viewBase/ShopDialogBase.h"

namespace game::view::shop {

// The diamond shop: three tabs over the offers of buy type 1, a tap on an offer buys it when the
// diamonds suffice, and the recharge button opens the VIP dialog on its products.
class ShopDlg : public viewBase::ShopDialogBase {
public:
    // ceiling(count x cost).
    static std::int32_t price(const game::data::ShopData& row);
    static bool canBuy(std::int32_t diamonds, const game::data::ShopData& row) {
        return diamonds >= price(row);
    }
    // The rows a tab shows: every row of buy type 1 for 0, shop type 3 for 2, else shop type == index.
    static std::vector<std::shared_ptr<game::data::ShopData>> rowsOf(int index);

    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void close() override;

private:
    void onSelectTab(engine::Event& event);
    void onRecharge(engine::Event& event);
    void onChange(engine::Event& event);
};

}  // namespace game::view::shop
