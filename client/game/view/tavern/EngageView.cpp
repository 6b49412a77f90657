/*
 * Runs a mercenary hiring pane: show() requests the list, the reply fills TavernData and the list
 * widget, and a selection event decides what the card, skill rows and button describe. A selection
 * joins two sources, the server record with its state and the MercenaryData row of the same id
 * with price, hero, star and quality. A hire is checked against the player's funds, sent by row
 * id, and shown as done only when the reply reports state 0. The reply handler works from the
 * selection and the soul count kept in members, so it depends on onSelect() and onBuy() having
 * run.
 */
#include "client/game/view/tavern/EngageView.h"

#include "client/game/view/comm/SkillDesDialog.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Res.h"
#include "client/game/data/SkillData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CHeroBuy.h"
#include "client/game/net/data/c/CIsHeroBuy.h"
#include "client/game/net/data/s/SHeroBuy.h"
#include "client/game/net/data/s/SIsHeroBuy.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/tavern/TavernReveal.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/geom/Point.h"

namespace game::view::tavern {

using com::langue::Langue;
using managers::GameMgr;

// The price itself is affordable: with payType 1 and a price of 500, 499 coins are refused and 500
// pass. A payType other than 1 or 2 passes here without a check of funds.
std::string EngageView::hireRefusal(const game::data::MercenaryData& row, int coin, int diamond) {
    if (row.payType == 1 && coin < row.sellPrice) return "notEnoughCoin";
    if (row.payType == 2 && diamond < row.sellPrice) return "diamendNotEnough";
    return "";
}

// States 1 to 6 give a language key, while the default gives text already looked up with the
// number added, so state 9 ends in ",code:9". State 0 would also land in the default, so onHire()
// handles it first.
std::string EngageView::hireReplyTip(int state) {
    switch (state) {
        case 1:
            return "notEnoughCoin";
        case 2:
            return "Not_Reached_Points";
        case 3:
            return "Already_Buy";
        case 4:
            return "Configuration_ERR";
        case 5:
            return "MaxHero";
        case 6:
            return "diamendNotEnough";
        default:
            return Langue::getLangue("codeError") + ",code:" + std::to_string(state);
    }
}

void EngageView::init() {
    setName("EngageView");
    card_ = com::view::Clickable::create<heroHall::render::HeroCardShow>();
    card_->setName("heroShow");
    card_->setPosition(CARD_X, CARD_Y);
    // No hero is known until a selection arrives, so the card starts empty and the button below
    // starts blank and untouchable.
    card_->updata(nullptr);
    addChild(card_);
    list_ = com::view::Clickable::create<MercenaryListRender>();
    list_->setName("MercenaryListRender");
    list_->setPosition(LIST_X, LIST_Y);
    addChild(list_);
    diamond_Scale9Button->setText("");
    diamond_Scale9Button->setTouchable(false);
    diaIcon->setVisible(false);
    text_expert->setText(TavernReveal::item("gyb_des_nametype", 1));
    text_HabitWeapon->setText(TavernReveal::item("gyb_des_nametype", 2));
    for (std::size_t i = 0; i < 3; ++i) {
        skill[i]->setVisible(false);
        textSkill[i]->setText("");
    }
}

void EngageView::addListenerHandler() {
    addServerListener(net::data::s::SIsHeroBuy::CMD, delegate(&EngageView::onList));
    addServerListener(net::data::s::SHeroBuy::CMD, delegate(&EngageView::onHire));
    // Selection arrives as a context event instead of a direct call from the list, and its data is
    // the mercenary record.
    addContextListener(com::view::EventType::NOTIFY_MERCENARY_SELECT, delegate(&EngageView::onSelect));
    addViewListener(diamond_Scale9Button, engine::Event::TRIGGERED, delegate(&EngageView::onBuy));
    for (auto& s : skill) addViewListener(s, engine::Event::TOUCH, delegate(&EngageView::onSkillTouch));
}

void EngageView::show() {
    net::message::Message::sendMessage(net::data::c::CIsHeroBuy{});
}

void EngageView::onList(engine::Event& event) {
    auto m = TavernReveal::replyOf<net::data::s::SIsHeroBuy>(event);
    if (!m) return;
    // Keeps the view alive to the end of the handler, even if a call below drops the last other
    // reference to it.
    auto hold = shared_from_this();
    TavernReveal::replyHandled(net::data::s::SIsHeroBuy::CMD);
    auto state = TavernData::instance();
    state->MercenaryList.assign(m->heroes.begin(), m->heroes.end());
    list_->updateMercenaryList(state->MercenaryList);
    // Applies the list's current index again to the new records; an empty list has no record to
    // select.
    if (!state->MercenaryList.empty()) list_->setSelectedIndex(list_->_selectedIndex);
}

// An event without a record leaves the previous selection in place. When the table has no row for
// the id, row_ becomes null, which also makes onBuy() return at once.
void EngageView::onSelect(engine::Event& event) {
    const auto* record = event.dataAs<TavernData::Mercenary>();
    if (!record || !*record) return;
    selected_ = *record;
    row_ = game::data::MercenaryData::hash.getValue(selected_->id);
    if (!row_) {
        // The list names a mercenary the table lacks: said on the button, nothing to hire.
        diamond_Scale9Button->setText("mercenary " + std::to_string(static_cast<int>(selected_->id)) + "?");
        diamond_Scale9Button->setTouchable(false);
        diaIcon->setVisible(false);
        return;
    }
    showMercenary();
}

// Redraws everything from selected_ and row_, and does nothing while the view is hidden or either
// is null. State 0 offers the hire, 1 is locked, and the rest read as bought, including the 2 that
// onHire() writes.
void EngageView::showMercenary() {
    if (!visible() || !selected_ || !row_) return;
    switch (static_cast<int>(selected_->state)) {
        case 0:
            diaIcon->setVisible(true);
            diaIcon->setTexture(viewBase::LayoutKit::texture(common::Res::getCommTextures(row_->payType)));
            diamond_Scale9Button->setText(std::to_string(row_->sellPrice));
            diamond_Scale9Button->setTouchable(true);
            break;
        case 1:
            diaIcon->setVisible(false);
            diamond_Scale9Button->setText(Langue::getLangue("Not_Unlock"));
            diamond_Scale9Button->setTouchable(false);
            break;
        default:
            diaIcon->setVisible(false);
            diamond_Scale9Button->setText(Langue::getLangue("Already_Buy"));
            diamond_Scale9Button->setTouchable(false);
            break;
    }
    auto row = game::data::HeroData::hero.getValue(row_->heroID);
    if (!row) {
        card_->updata(nullptr);
        text_heroInfo->setText("hero " + std::to_string(row_->heroID) + "?");
        // The state switch above may just have enabled the button, so it is disabled again after
        // it: a hero the table lacks can't be hired.
        diamond_Scale9Button->setTouchable(false);
        return;
    }
    // Star and quality belong to this mercenary, so they are written to a copy and the shared hero
    // table row stays unchanged.
    hero_ = row->cloneAs<game::data::HeroData>();
    hero_->foster = row_->star;
    hero_->quality = row_->quality;
    MercenaryListRender::stopAllSound();
    // Selecting a hero with the same voice twice running doesn't replay it, though the sounds are
    // stopped either way.
    if (hero_->sound != lastVoice_) {
        playSound(hero_->sound, true, 1, 1);
        lastVoice_ = hero_->sound;
    }
    card_->updata(hero_);
    card_->updataStar(hero_->foster);
    text_heroInfo->setText(hero_->des);
    text_expertValue->setText(TavernReveal::item("hero_job", hero_->job));
    text_HabitWeaponValue->setText(TavernReveal::item("Equip_type", hero_->weapon));
    int shown = 0;
    const std::int32_t ids[] = {hero_->skill1, hero_->skill2, hero_->skill3};
    for (std::size_t n = 0; n < 3; ++n) {
        auto s = game::data::SkillData::getSkill(ids[n]);
        // A skill id without a row hides its icon and blanks its text, and the visible flag set
        // here drives the layout pass below.
        skill[n]->setVisible(s != nullptr);
        textSkill[n]->setText(s ? s->name : "");
        if (s) {
            skill[n]->setUpState(viewBase::LayoutKit::texture(s->skillIcon));
            ++shown;
        }
    }
    // The shown rows stay centred in the skills pane.
    const float top = 286 + 26 * static_cast<float>(3 - shown);
    // Counts shown rows only, which closes gaps: with the first and third skills present they sit
    // at 312 and 364.
    int row_i = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        if (!skill[n]->visible()) continue;
        const float y = top + 52 * static_cast<float>(row_i++);
        skill[n]->setY(y);
        textSkill[n]->setY(y + 6);
    }
    icon_ = TavernReveal::heroIcon(*row, row_->quality, row_->level);
}

void EngageView::onBuy(engine::Event&) {
    if (!row_ || !selected_) return;
    auto game = GameMgr::instance();
    if (const auto tip = hireRefusal(*row_, game->coin, game->diamond); !tip.empty()) {
        addTips(tip);
        return;
    }
    net::data::c::CHeroBuy req;
    req.id = row_->id;
    // Read before the request goes out, because onHire() needs the count from before the hire; a
    // negative value makes it show icon_ instead.
    hireSouls_ = TavernReveal::soulsIfOwned(row_->heroID);
    net::message::Message::sendMessage(req);
}

void EngageView::onHire(engine::Event& event) {
    auto m = TavernReveal::replyOf<net::data::s::SHeroBuy>(event);
    if (!m) return;
    auto hold = shared_from_this();
    const int state = m->state;
    if (state == 0) {
        if (selected_) {
            // The shared entry is marked first, so selecting this mercenary again shows it as
            // bought without a new list request.
            if (auto entry = TavernData::instance()->GetMercenarDataById(
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(selected_->id))))
                entry->state = 2;
            list_->updateItem(selected_);
        }
        // The button is set directly, since showMercenary() would also stop the sounds and rebuild
        // the card.
        diaIcon->setVisible(false);
        diamond_Scale9Button->setText(Langue::getLangue("Already_Buy"));
        diamond_Scale9Button->setTouchable(false);
        auto hero = row_ ? game::data::HeroData::hero.getValue(row_->heroID) : nullptr;
        TavernReveal::show(hero && hireSouls_ >= 0
                               ? TavernReveal::recruited(*hero, row_->quality, row_->level, hireSouls_)
                               : icon_,
                           "baoxiangkaiqihuode");
    } else if (state == 1) {
        addTips(hireReplyTip(state));
    } else {
        com::utils::RollTips::addLangue(hireReplyTip(state));
    }
    // Refusals reach this too, so each decoded reply is reported as handled.
    TavernReveal::replyHandled(net::data::s::SHeroBuy::CMD);
}

// One handler serves the three icons and finds the touched one by asking the event about each in
// turn. Before the first shown hero there are no skill ids to look up.
void EngageView::onSkillTouch(engine::TouchEvent& event) {
    if (!hero_) return;
    const std::int32_t ids[] = {hero_->skill1, hero_->skill2, hero_->skill3};
    for (std::size_t n = 0; n < 3; ++n) {
        if (!event.getTouch(skill[n].get())) continue;
        comm::SkillDesDialog::hold(event, *skill[n], game::data::SkillData::getSkill(ids[n]),
                                   dynamic_cast<com::dialog::Dialog*>(parent()));
        return;
    }
}

void EngageView::dispose() {
    if (isDisposed()) return;
    removeChildren(0, -1, true);
    selected_.reset();
    row_.reset();
    hero_.reset();
    EngageViewBase::dispose();
}

}  // namespace game::view::tavern
