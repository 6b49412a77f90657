/*
 * Shows one hero's details and lets the player dismiss that hero. init sets the fixed labels, open
 * fills in the values from the hero passed as parameter, and the break button leads through
 * onBreak to a confirmation. The dismissal message is sent only from that confirmation's callback.
 */
#include "client/game/view/comm/HeroInfoDialog.h"

#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/ExpData.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/HeroPriceData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/utils/DuzManager.h"
#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::comm {

using L = viewBase::WidgetLayout;

HeroInfoDialog::HeroInfoDialog() = default;

void HeroInfoDialog::init() {
    setName("HeroInfoDialog");
    enableTween = true;
    clickBackroundClose(0.1f);
    text_expert->setText(com::langue::Langue::getLansItem("gyb_des_nametype", 0));
    text_HabitWeapon->setText(com::langue::Langue::getLansItem("gyb_des_nametype", 1));
    heroBreak_Scale9Button->setText(getLangue("hero_Break_Down"));
    // The job picture stays hidden until open has a hero to take its texture from.
    joy->setVisible(false);
}

std::uint32_t HeroInfoDialog::refundOf(const game::data::HeroData& hero) {
    // The price table is keyed by two numbers written side by side, with rarity 0 counted as 1:
    // rarity 0 and quality 3 give "13".
    const std::string key = std::to_string(hero.rarity == 0 ? 1 : hero.rarity) + std::to_string(hero.quality);
    auto row = game::data::HeroPriceData::hash.getValue(key);
    // A missing price row counts as price 0, and the level still enters the calculation.
    return static_cast<std::uint32_t>(utils::DuzManager::hero_dismissal(row ? row->price : 0, hero.level));
}

std::string HeroInfoDialog::confirmText(const game::data::HeroData& hero) {
    return game::dialog::ResignDlg::fillIn(com::langue::Langue::getLangue("heroDismissalMsg"),
                                           std::to_string(refundOf(hero))) +
           game::data::ExpData::getExpGoodsBylevel(hero.level);
}

void HeroInfoDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                          const Callback& okFunction, const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    if (const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&parameter)) hero_ = *h;
    setToCenter();
    if (!hero_) return;
    skillDes->setText(hero_->des);
    joy->setTexture(L::texture(common::Res::getJobIconTextures(hero_->job)));
    joy->setVisible(true);
    // Jobs and weapons count from 1 and the language lists from 0, so job 1 reads item 0.
    text_expertValue->setText(com::langue::Langue::getLansItem("hero_job", hero_->job - 1));
    text_HabitWeaponValue->setText(com::langue::Langue::getLansItem("Equip_type", hero_->weapon - 1));
    // No second set of values is passed, so the rows show this hero's stats alone.
    stats->show(*hero_, std::nullopt);
}

void HeroInfoDialog::addListenerHandler() {
    addViewListener(heroBreak_Scale9Button, engine::Event::TRIGGERED, delegate(&HeroInfoDialog::onBreak));
}

void HeroInfoDialog::onBreak(engine::Event&) {
    // A hero with id 0 cannot be dismissed, and neither can the last one left in the player's
    // list.
    if (!hero_ || hero_->id == 0 || managers::HeroDataMgr::instance()->hash.keys().size() == 1) return;
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    // The callback keeps its own shared pointer, so the answer still applies to this hero even if
    // the dialog has closed by then.
    auto hero = hero_;
    game::dialog::ResignDlg::ask(confirmText(*hero),
                                 [hero] { net::message::EquipMessage::sendDissolutionMessage(hero); });
}

}  // namespace game::view::comm
