/*
 * Shows a hero beside its next quality and sends the request to advance it. updata() stores the
 * hero and redraws the whole tab, and the two button handlers later work on that stored hero.
 * costOf() supplies the material and price to both the display and the handlers, so they read the
 * same row. The advance button checks the cost row, the quality limit and the material before
 * asking, and the money after the player confirms.
 */
#include "client/game/view/heroHall/view/AdvanceView.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/PurgeData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"

namespace game::view::heroHall::view {

using L = viewBase::WidgetLayout;

// Gives nothing when the quality has no row. A row without a complete material pair still yields a
// cost, with material and count left at 0.
std::optional<AdvanceView::Cost> AdvanceView::costOf(std::int32_t quality) {
    auto row = game::data::PurgeData::hash.getValue(quality);
    if (!row) return std::nullopt;
    Cost c;
    if (!row->materials.empty() && row->materials[0].size() >= 2) {
        c.material = row->materials[0][0];
        c.count = row->materials[0][1];
    }
    c.payType = row->type;
    c.price = row->num;
    return c;
}

AdvanceView::AdvanceView() {
    setName("AdvanceView");
}

void AdvanceView::init() {
    // The two pictures lie inside the button; being untouchable, they leave the touch to it.
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality}) {
        part->setTouchable(false);
        bg_but->contents()->addChild(part);
    }
    const auto labels = com::langue::Langue::getLans("heroLableName");
    auto at = [&](std::size_t i) { return i < labels.size() ? labels[i] : std::string(); };
    advanceBtn_Scale9Button->setText(at(1));
    maxTis2->setText(at(4));
    advanceNumTitle->setText(at(5));
    advanceGlodTitle->setText(at(6));
    curr_ = render::HeroIconRender::standalone(190, 110);
    next_ = render::HeroIconRender::standalone(350, 110);
    addChild(curr_);
    addChild(next_);
    // Added after the two icons so that it is drawn above them.
    addChild(lock);
    lock->setVisible(false);
}

void AdvanceView::addListenerHandler() {
    addViewListener(advanceBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&AdvanceView::onHeroJinjie));
    addViewListener(bg_but, engine::Event::TRIGGERED, delegate(&AdvanceView::onLookGoods));
}

void AdvanceView::updata(const std::shared_ptr<game::data::HeroData>& hero) {
    if (!hero) return;
    hero_ = hero;
    // The icons get clones, so clearing the seat here and raising the quality below do not alter
    // the real hero.
    auto copy = hero->cloneAs<game::data::HeroData>();
    copy->seat = 0;
    curr_->setHero(copy);
    const bool canAdvance = hero->isUpQuality();
    const auto cost = costOf(hero->quality);
    // The cost fields and the button are shown just while an advance is possible; the maximum
    // notice and the lock take their place otherwise.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             gold, bg_but, advanceNumTitle, advanceNum, advanceGlodTitle, advanceGlod,
             advanceBtn_Scale9Button})
        c->setVisible(canAdvance);
    maxTis2->setVisible(!canAdvance);
    lock->setVisible(!canAdvance);
    if (canAdvance) {
        auto nextCopy = hero->cloneAs<game::data::HeroData>();
        nextCopy->seat = 0;
        nextCopy->quality = hero->quality + 1;
        next_->setHero(nextCopy);
        if (cost) {
            gold->setTexture(L::texture(cost->payType == 1 ? "ui_jinbi01_tubiao" : "ui_zuanshi01_tubiao"));
            if (auto item = game::data::Goods::goods.getValue(cost->material)) {
                icon->setTexture(L::texture(item->picture));
                // An item quality below 1 uses the texture of quality 1.
                quality->setTexture(
                    L::texture(common::Res::getQualityToolTextures(std::max(1, item->quality))));
            }
            const auto owned = game::data::WidgetData::pileByType(cost->material);
            advanceNum->setText(std::to_string(owned) + "/" + std::to_string(cost->count));
            // Having exactly enough counts as enough: 5/5 is green, 4/5 is red.
            advanceNum->setColor(owned >= cost->count ? 0x00FF00 : 0xFF0000);
            advanceGlod->setText(std::to_string(cost->price));
        }
    } else {
        // At the highest quality both icons show the same clone.
        next_->setHero(copy);
    }
    hero_name0->setText(hero->name);
    hero_name1->setText(hero->name);
    const int g = render::HeroCardShow::gradeOf(hero->quality);
    hero_jie0->setText(gradeText(g));
    hero_jie1->setText(g > 0 ? gradeText(render::HeroCardShow::gradeOf(hero->quality + 1)) : "");
    // An empty optional makes the stat rows hide their gains and plus marks.
    stats->show(*hero,
                canAdvance ? std::optional(hero->getNextPurgePropertys(hero->getUpQuality())) : std::nullopt);
}

void AdvanceView::onHeroJinjie(engine::Event&) {
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    if (!hero_) return;
    const auto cost = costOf(hero_->quality);
    if (!cost) return;
    if (!hero_->isUpQuality()) {
        addTips("MAXQUALITY");
        return;
    }
    // When material is short, the item's info opens in place of the confirm question.
    if (game::data::WidgetData::pileByType(cost->material) < cost->count) {
        widget::EquipInfoDlg::lookAt(game::data::Goods::goods.getValue(cost->material));
        return;
    }
    const auto texts = com::langue::Langue::getLans("herojinjie");
    // Pay types count from 1 and the texts from 0: type 1 takes entry 0, type 2 entry 1. The clamp
    // keeps type 0 from turning into a huge unsigned index, and a missing entry falls back to a
    // bare '*'.
    const std::size_t entry = static_cast<std::size_t>(std::max(0, cost->payType - 1));
    const std::string text = entry < texts.size() ? texts[entry] : std::string("*");
    // The question can outlive this tab. A weak pointer does not keep the view alive, and the
    // callback returns if the view is gone before it uses any member.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    const Cost c = *cost;
    game::dialog::ResignDlg::ask(game::dialog::ResignDlg::fillIn(text, std::to_string(c.price)),
                                 [self, this, c] {
                                     if (!self.lock() || !hero_) return;
                                     auto gm = managers::GameMgr::instance();
                                     // The balance is read at confirmation, so money spent or
                                     // gained while the question was open counts. The price is the
                                     // one copied when the question was asked.
                                     if (c.payType == 1 && gm->coin < c.price)
                                         addTips("notEnoughCoin");
                                     else if (c.payType == 2 && gm->diamond < c.price)
                                         addTips("diamendNotEnough");
                                     else
                                         net::message::EquipMessage::sendJinjieMessage(hero_);
                                 });
}

void AdvanceView::onLookGoods(engine::Event&) {
    if (!hero_) return;
    if (auto cost = costOf(hero_->quality)) {
        com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
        widget::EquipInfoDlg::lookAt(game::data::Goods::goods.getValue(cost->material));
    }
}

void AdvanceView::dispose() {
    // Goes through the addresses of the members, so that reset() clears the members themselves and
    // not copies.
    for (auto* r : {&curr_, &next_})
        if (*r) {
            (*r)->removeFromParent(true);
            r->reset();
        }
    if (bg_but) bg_but->dispose();
    View::dispose();
}

}  // namespace game::view::heroHall::view
