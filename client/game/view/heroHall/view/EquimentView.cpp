/*
 * Draws one hero's equipment tab: card, power, level, four equipment seats, a fifth seat on its
 * own button, skills and experience. updata() stores the hero and runs the drawing steps, which
 * read the stored hero, so it must be set before they are called. The buttons open dialogs or send
 * the auto-equip request for that hero. The reply to an experience item comes back through
 * handleNotification(), which tells the player the result and dispatches an event instead of
 * redrawing the hero itself.
 */
#include "client/game/view/heroHall/view/EquimentView.h"

#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/INotification.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Res.h"
#include "client/game/data/ExpData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/net/data/s/SHeroPotion.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/comm/GraphicsNumber.h"
#include "client/game/view/comm/SkillDesDialog.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/heroHall/render/HeroEquipRender.h"
#include "client/game/view/heroHall/render/HeroExpGridRender.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListCollection.h"

namespace game::view::heroHall::view {

using L = viewBase::WidgetLayout;
using com::view::EventType;

HeroLevelRander::HeroLevelRander() {
    label_ = L::image("ui_dengjishuzi_LV", 0, 0);
    addChild(label_);
}

void HeroLevelRander::updata(std::uint32_t level) {
    // The digits are rebuilt just when the level changes, as updata() calls this on each refresh.
    if (level == level_) return;
    level_ = level;
    if (digits_) digits_->removeFromParent(true);
    // Levels are stored from 0 but shown from 1: a stored 9 is drawn as 10.
    digits_ = comm::GraphicsNumber::instance()->getNumber(static_cast<std::int64_t>(level) + 1);
    digits_->setX(label_->width());
    addChild(digits_);
}

void HeroLevelRander::dispose() {
    level_ = 0;
    if (digits_) digits_->removeFromParent(true);
    digits_.reset();
    engine::Sprite::dispose();
}

EquimentView::EquimentView() {
    setName("EquimentView");
}

void EquimentView::init() {
    // The pictures inside the button are untouchable, so a touch on them goes to the button.
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{cion_equip, tag_add}) {
        part->setTouchable(false);
        btn_equip->contents()->addChild(part);
    }
    ziliao_Scale9Button->setText(getLangue("hero_Details"));
    zbBtn_Scale9Button->setText(getLangue("autoMakeup"));
    selectedAnimation_ = render::HeroIconRender::selectionMark();
    // The factory's copy of the pointer gives the equipment cells one common highlight.
    auto clip = selectedAnimation_;
    list_equip->setItemRendererFactory([clip] { return std::make_shared<render::HeroEquipRender>(clip); });
    list_exp->setItemRendererFactory([] { return std::make_shared<render::HeroExpGridRender>(); });
    list_exp->setDataProvider(engine::ListCollection::of(game::data::Goods::getExpList()));
    _heroAvatar = com::view::Clickable::create<render::HeroCardShow>();
    _heroAvatar->setName("_heroAvatar");
    _heroAvatar->setPosition(202, 73);
    addChild(_heroAvatar);
    levelRander = std::make_shared<HeroLevelRander>();
    levelRander->setPosition(232, 360);
    addChild(levelRander);
    // The tab starts in its equipment state, with the experience list hidden.
    list_equip->setVisible(true);
    view_icon->setVisible(true);
    list_exp->setVisible(false);
}

void EquimentView::addListenerHandler() {
    addViewListener(zbBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&EquimentView::onAutoEquipButton));
    addViewListener(ziliao_Scale9Button, engine::Event::TRIGGERED, delegate(&EquimentView::onDetails));
    addViewListener(btn_equip, engine::Event::TRIGGERED, delegate(&EquimentView::onTitleSlot));
    // The three skill buttons share one handler, which tells them apart by name.
    for (const auto& b : skill)
        addViewListener(b, engine::Event::TOUCH, delegate(&EquimentView::onSkillTouch));
}

void EquimentView::onAutoEquipButton(engine::Event&) {
    onAutoEquip();
}

void EquimentView::onDetails(engine::Event&) {
    if (!hero_) return;
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    com::dialog::DialogMgr::instance()->openByName("HeroInfoDialog", hero_);
}

void EquimentView::onTitleSlot(engine::Event&) {
    if (hero_) com::dialog::DialogMgr::instance()->openByName("GoodsEquipOrForgeDlg", hero_);
}

void EquimentView::updata(const std::shared_ptr<game::data::HeroData>& hero) {
    if (!hero) return;
    // The card is redrawn just for a different hero object; the stars are refreshed below each
    // time. A change inside the same object that affects the card needs redrawCard().
    if (hero != hero_) {
        _heroAvatar->updata(hero);
    }
    hero_ = hero;
    figthNum->setText(std::to_string(hero->getPower()));
    _heroAvatar->updataStar(hero->foster);
    redrawSlots();
    drawSkills();
    drawExp();
    levelRander->updata(static_cast<std::uint32_t>(std::max(0, hero->level)));
}

void EquimentView::redrawCard() {
    if (!hero_) return;
    _heroAvatar->updata(hero_);
    _heroAvatar->updataStar(hero_->foster);
}

void EquimentView::redrawSlots() {
    if (!hero_) return;
    auto seats = hero_->getHeroCurrEquipList();
    // The first four seats fill the list and the fifth belongs to btn_equip. The min keeps the
    // copy in range when there are fewer seats, and the button is then left as it was.
    std::vector<std::shared_ptr<game::data::WidgetData>> four(
        seats.begin(), seats.begin() + std::min<std::size_t>(4, seats.size()));
    list_equip->setDataProvider(engine::ListCollection::of(four));
    if (seats.size() < 5) return;
    if (auto title = game::data::WidgetData::hash.getValue(hero_->seat5)) {
        cion_equip->setTexture(L::texture(title->picture));
        cion_equip->setFilter(std::nullopt);
    } else {
        // An empty fifth seat keeps the picture it had and turns it grey; a filled one clears the
        // filter again.
        cion_equip->setFilter(engine::ColorMatrix::greyscale());
    }
    tag_add->setVisible(seats[4]->getBestEquipByHero(*hero_) != nullptr);
}

// Skills without a row are hidden and the others close up around SKILL_MID_Y. One skill sits at
// the middle, two at -37 and +37, three at -49, 0 and +49. If just the second is missing, the
// first and third take the two-skill places.
void EquimentView::drawSkills() {
    const std::int32_t ids[] = {hero_->skill1, hero_->skill2, hero_->skill3};
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < 3; ++i) {
        auto row = game::data::SkillData::getSkill(ids[i]);
        if (row) {
            skill[i]->setVisible(true);
            skill[i]->setTouchable(true);
            skill[i]->setUpState(L::texture(row->skillIcon));
            textSkill[i]->setText(row->name);
            addChild(skill[i]);
            shown.push_back(i);
        } else {
            textSkill[i]->setText("");
            skill[i]->setVisible(false);
        }
    }
    const float spacing = shown.size() == 2 ? 37 : 49;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        float offset = shown.size() == 1   ? 0
                       : shown.size() == 2 ? (k == 0 ? -spacing : spacing)
                                           : (static_cast<float>(k) - 1) * spacing;
        // shown[k] maps the k-th visible place back to the button's own index.
        skill[shown[k]]->setY(SKILL_MID_Y + offset);
        textSkill[shown[k]]->setY(SKILL_MID_Y + offset + 8);
    }
}

// Width of the filled part, kept within 0 and BAR_W. 50 of 200 fills a quarter; a need of zero or
// less means a full bar, which also avoids a division by zero.
float EquimentView::expFill(double exp, double need) {
    if (need <= 0) return BAR_W;
    double r = std::max(0.0, exp / need);
    return r >= 1 ? BAR_W : static_cast<float>(r * BAR_W);
}

std::string EquimentView::expText(double exp, double need) {
    if (need <= 0) return "N/A";
    // The cast cuts the fraction off, so 199 of 200 shows 99%. From 100 on the text is N/A,
    // matching the full bar.
    const auto p = static_cast<long long>(std::max(0.0, exp / need) * 100);
    return p >= 100 ? "N/A" : std::to_string(p) + "%";
}

void EquimentView::drawExp() {
    // The top level has no row: a full bar, not an error.
    auto row = game::data::ExpData::hash.getValue(hero_->level);
    const double need = row ? row->exp : 0;
    // The bar is cropped to its filled width, not squeezed.
    expBar->setClipRect(engine::Rectangle{0, 0, expFill(hero_->exp, need), BAR_H});
    expTxt->setText(expText(hero_->exp, need));
    list_exp->setDataProvider(engine::ListCollection::of(game::data::Goods::getExpList()));
}

void EquimentView::onSkillTouch(engine::TouchEvent& e) {
    auto* button = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
    if (!button || !hero_) return;
    // Relies on the button's name ending in its index from 0: a final '1' gives n = 2 and so
    // skill2.
    const int n = button->name().back() - '0' + 1;
    const std::int32_t id = n == 1 ? hero_->skill1 : n == 2 ? hero_->skill2 : hero_->skill3;
    // The cast gives null when the parent is not a dialog, and hold() is then called with that
    // null.
    auto* hall = dynamic_cast<com::dialog::Dialog*>(parent());
    comm::SkillDesDialog::hold(e, *button, game::data::SkillData::getSkill(id), hall);
}

std::vector<std::string> EquimentView::listNotificationName() {
    return {"14036"};
}

void EquimentView::handleNotification(com::mvc::INotification& n) {
    // The equipment and experience tabs both stay on the stage; only the one shown answers the reply.
    if (!visible()) return;
    const auto m = net::message::Message::messageOf<net::data::s::SHeroPotion>(n.getBody());
    if (m) {
        const int code = static_cast<int>(m->code);
        const int level = static_cast<int>(m->level);
        if (code == 0) {
            addTips("USE_SUCCESS");
            // The stored hero still has its old level here if the reply brings a higher one: 12
            // against 13 plays the level animation with 13, while an equal level just refreshes
            // the info.
            if (hero_ && hero_->level < level)
                dispatch(EventType::PLAY_HERO_ANIMATION, level);
            else
                dispatch(EventType::UPDATE_HERO_INFO);
        } else if (code == 1) {
            addTips("materialNotEnough");
        } else if (code == 2) {
            addTips("maxLevel");
        } else if (code < 128) {
            addTips("codeError");
        }
    }
    // Runs for failed replies and for a body of another type too, so the loader does not stay on
    // the screen after an error.
    list_exp->setDataProvider(engine::ListCollection::of(game::data::Goods::getExpList()));
    com::utils::ShowLoader::remove();
}

void EquimentView::onAutoEquip() {
    if (hero_) net::message::EquipMessage::sendAutoEquip(hero_, hero_->getHeroCurrEquipList());
}

void EquimentView::dispose() {
    // The view lets go of its own clip, card and level sprite before the base class disposes the
    // rest.
    if (selectedAnimation_) selectedAnimation_->removeFromParent(true);
    selectedAnimation_.reset();
    if (_heroAvatar) _heroAvatar->removeFromParent(true);
    _heroAvatar.reset();
    if (levelRander) levelRander->removeFromParent(true);
    levelRander.reset();
    View::dispose();
}

}  // namespace game::view::heroHall::view
