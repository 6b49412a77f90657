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

HeroInfoDialog::HeroInfoDialog() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 660, 540));
    addChild(L::image("ui_chenghaodi01", 30, 30, 52, 52));
    joy = L::image("ui_texingtubiao_01", 36, 36);
    skillDes = L::text(100, 30, 490, 90, 24, 0xFFFFFF, engine::HAlign::Left);
    skillDes->setMultiline(true);
    text_expert = L::text(440, 140, 140, 32, 24, 0xFFFFFF, engine::HAlign::Center);
    text_expertValue = L::text(440, 172, 160, 32, 24, 0xFFFF00, engine::HAlign::Center);
    text_HabitWeapon = L::text(440, 214, 140, 32, 24, 0xFFFFFF, engine::HAlign::Center);
    text_HabitWeaponValue = L::text(440, 246, 160, 32, 24, 0xFFFF00, engine::HAlign::Center);
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             joy, skillDes, text_expert, text_expertValue, text_HabitWeapon, text_HabitWeaponValue})
        addChild(c);
    stats = std::make_shared<heroHall::render::HeroStatRows>(*this, 0);
    stats->setPosition(30, 140);
    addChild(stats);
    heroBreak_Scale9Button = L::button9("ui_hong03_01_anniu", 237, 440, 186, 70, 26);
    heroBreak_Scale9Button->setName("heroBreak_Scale9Button");
    addChild(heroBreak_Scale9Button);
    registerField("heroBreak_Scale9Button", heroBreak_Scale9Button);
    registerField("skillDes", skillDes);
    registerField("text_expertValue", text_expertValue);
    registerField("text_HabitWeaponValue", text_HabitWeaponValue);
}

void HeroInfoDialog::init() {
    setName("HeroInfoDialog");
    enableTween = true;
    clickBackroundClose(0.1f);
    text_expert->setText(com::langue::Langue::getLansItem("gyb_des_nametype", 0));
    text_HabitWeapon->setText(com::langue::Langue::getLansItem("gyb_des_nametype", 1));
    heroBreak_Scale9Button->setText(getLangue("hero_Break_Down"));
    joy->setVisible(false);
}

std::uint32_t HeroInfoDialog::refundOf(const game::data::HeroData& hero) {
    const std::string key = std::to_string(hero.rarity == 0 ? 1 : hero.rarity) + std::to_string(hero.quality);
    auto row = game::data::HeroPriceData::hash.getValue(key);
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
    text_expertValue->setText(com::langue::Langue::getLansItem("hero_job", hero_->job - 1));
    text_HabitWeaponValue->setText(com::langue::Langue::getLansItem("Equip_type", hero_->weapon - 1));
    stats->show(*hero_, std::nullopt);
}

void HeroInfoDialog::addListenerHandler() {
    addViewListener(heroBreak_Scale9Button, engine::Event::TRIGGERED, delegate(&HeroInfoDialog::onBreak));
}

void HeroInfoDialog::onBreak(engine::Event&) {
    if (!hero_ || hero_->id == 0 || managers::HeroDataMgr::instance()->hash.keys().size() == 1) return;
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    auto hero = hero_;
    game::dialog::ResignDlg::ask(confirmText(*hero),
                                 [hero] { net::message::EquipMessage::sendDissolutionMessage(hero); });
}

}  // namespace game::view::comm
