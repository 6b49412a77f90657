/*
 * Fills one gift tile from the Reward held as its list data and opens an information popup for
 * item rewards. The tap handler reads data() again at the moment of the tap, so a tile that was
 * given another reward opens that one. Data that holds no Reward is ignored in both places.
 */
#include "client/game/view/vip/VipRewardRender.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/VipData.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::vip {

VipRewardRender::VipRewardRender() {
    bg->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onTap(); });
}

void VipRewardRender::onDataChanged() {
    const auto* reward = std::any_cast<game::data::VipData::Reward>(&data());
    if (!reward) return;
    // The item wins if a reward carries both; a hero has no pile, so its count is fixed at 1.
    if (reward->item) {
        txt_name->setText(reward->item->name);
        txt_num->setText("x " + std::to_string(reward->item->pile));
        ico_goods->setTexture(viewBase::LayoutKit::texture(reward->item->picture));
        quality->setTexture(
            viewBase::LayoutKit::texture(common::Res::getQualityToolTextures(reward->item->quality)));
    } else if (reward->hero) {
        txt_name->setText(reward->hero->name);
        txt_num->setText("x 1");
        ico_goods->setTexture(
            viewBase::LayoutKit::texture(common::Res::getHeroIconTextures(reward->hero->show)));
        quality->setTexture(
            viewBase::LayoutKit::texture(common::Res::getQualityToolTextures(reward->hero->quality)));
    } else {
        return;
    }
    ico_goods->setVisible(true);
}

void VipRewardRender::onTap() {
    const auto* reward = std::any_cast<game::data::VipData::Reward>(&data());
    if (!reward || !reward->item) return;
    // The flags are set on a clone so that the reward's own item keeps its price and pack flag.
    // With isPack false the popup hides its sell button.
    auto copy = reward->item->cloneAs<game::data::Goods>();
    copy->Price = 0;
    copy->isPack = false;
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    city::TownScreens::open("EquipInfoDlg", false, copy);
}

}  // namespace game::view::vip
