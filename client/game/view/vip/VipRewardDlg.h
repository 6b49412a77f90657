#pragma once
#include "client/game/view/viewBase/VipRewardDlgBase.h"

namespace game::data {
class VipData;
}

namespace game::view::vip {

// The daily gift of the player's VIP tier and its claim button; a tap outside closes it.
class VipRewardDlg : public viewBase::VipRewardDlgBase {
public:
    // The gift tier (0 to 5) of a VIP level.
    static int seatVipId(int vipLv);
    // Whether the day's gift counts as claimed for a record at tier `tier`.
    static bool isClaimed(const game::data::VipData& record, int tier);

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void updateVip();

private:
    void onGet(engine::Event& event);
    void onVip(engine::Event& event);
};

}  // namespace game::view::vip
