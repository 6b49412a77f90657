#pragma once
#include "client/game/view/viewBase/VipDlgBase.h"

namespace game::view::vip {

// VIP progress, the benefits of every level and the diamond products of the store. Parameter VIP (0)
// opens the benefits, anything else the products.
class VipDlg : public viewBase::VipDlgBase {
public:
    static constexpr int VIP = 0;
    static constexpr int CHARGE = 1;

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okDuz = {}, const Callback& cancelDuz = {}) override;
    void addListenerHandler() override;

    // Draws the strip from the player's VIP record.
    void updateVip();
    bool showsProducts() const { return list_charge->visible(); }

private:
    void showProducts(bool products);
    void onLook(engine::Event& event);
    void onVip(engine::Event& event);
};

}  // namespace game::view::vip
