/*
 * Shows the daily gift of the player's VIP tier as a centred row of tiles and lets the player
 * claim it. The gift list is picked once in init, while updateVip sets the button from GameMgr's
 * vipData and vip and may run repeatedly. A tap on the button only sends the request; its caption
 * and state follow when UPDATE_VIP arrives and updateVip runs again.
 */
#include "client/game/view/vip/VipRewardDlg.h"

#include "client/com/view/EventType.h"
#include "client/game/data/VipData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/view/city/CityIcon.h"
#include "client/game/view/vip/VipRewardRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::vip {

int VipRewardDlg::seatVipId(int vipLv) {
    return city::CityIcon::seatVipId(vipLv);
}

// A positive dayPrize on the record settles it. Otherwise, from tier 1 up, a baseVip whose
// dayPrize differs from the tier also counts as claimed: at tier 3 a baseVip value of 3 leaves the
// gift open, a value of 2 does not.
bool VipRewardDlg::isClaimed(const game::data::VipData& record, int tier) {
    return record.dayPrize > 0 || (tier > 0 && record.baseVip && record.baseVip->dayPrize != tier);
}

void VipRewardDlg::init() {
    setName("VipRewardDlg");
    enableTween = true;
    clickBackroundClose();
    int tier = seatVipId(managers::GameMgr::instance()->vip);
    // A player without a tier is shown the gift of tier 5.
    if (tier == 0) tier = 5;
    const auto& lists = game::data::VipData::list_dayReward;
    std::vector<game::data::VipData::Reward> gift;
    // The lists are indexed by the tier itself, not tier minus one; a tier past the end leaves the
    // row empty.
    if (static_cast<std::size_t>(tier) < lists.size()) gift = lists[static_cast<std::size_t>(tier)];
    engine::ListLayout layout;
    layout.type = engine::LayoutType::Horizontal;
    layout.setGap(15);
    layout.horizontalAlign = engine::HorizontalAlign::Center;
    layout.verticalAlign = engine::VerticalAlign::Middle;
    layout.useSquareTiles = false;
    list_reward->setLayout(layout);
    list_reward->setItemSize(VipRewardRender::WIDTH, VipRewardRender::HEIGHT);
    list_reward->setItemRendererFactory([] { return std::make_shared<VipRewardRender>(); });
    list_reward->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_reward->setSelectable(false);
    list_reward->setDataProvider(engine::ListCollection::of(gift));
    updateVip();
}

void VipRewardDlg::addListenerHandler() {
    VipRewardDlgBase::addListenerHandler();
    addViewListener(get_Scale9Button, engine::Event::TRIGGERED, delegate(&VipRewardDlg::onGet));
    addContextListener(com::view::EventType::UPDATE_VIP, delegate(&VipRewardDlg::onVip));
}

void VipRewardDlg::show() {
    setToCenter();
    updateVip();
}

void VipRewardDlg::updateVip() {
    auto record = managers::GameMgr::instance()->vipData;
    if (!record) return;
    const int tier = seatVipId(managers::GameMgr::instance()->vip);
    const bool claimed = isClaimed(*record, tier);
    if (tier == 0) {
        get_Scale9Button->setText(getLangue("You_are_not_Vip"));
        get_Scale9Button->setDisable(!claimed);
        return;
    }
    get_Scale9Button->setDisable(claimed);
    get_Scale9Button->setText(getLangue(claimed ? "alreadyUse" : "okUse"));
}

void VipRewardDlg::onGet(engine::Event&) {
    if (get_Scale9Button->disable()) return;
    net::message::RoleInfomationMessage::sendGetVipReward();
}

void VipRewardDlg::onVip(engine::Event&) {
    updateVip();
}

}  // namespace game::view::vip
