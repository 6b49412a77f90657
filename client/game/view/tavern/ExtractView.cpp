/*
 * Runs a hero shop of three slots: a search reply replaces the shared offer list, and updata()
 * gives slot i the offer whose id is i + 1. The offers and the refresh countdown are held in
 * TavernData, and show() asks the server only while the record's isSend flag is unset. Buying and
 * refreshing check the price locally and send a request, and the offers change only when a reply
 * is accepted. onBuy() notes the offer and the soul count, and onBought() uses them to reveal the
 * hero and empty the slot.
 */
#include "client/game/view/tavern/ExtractView.h"

#include <cmath>

#include "client/com/dialog/Dialog.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/HeroInitStarData.h"
#include "client/game/data/HeroPriceData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/c/CBuyhero.h"
#include "client/game/net/data/c/CSearchhero.h"
#include "client/game/net/message/Message.h"
#include "client/game/utils/ZRLogger.h"
#include "client/game/view/tavern/TavernReveal.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/sdk/DataEyeManger.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"

namespace game::view::tavern {

using com::langue::Langue;
using com::utils::RollTips;
using managers::GameMgr;
using net::message::Message;

// A started fraction of a diamond costs a whole one: 61 seconds at 1 per minute is 1.02, charged
// as 2, while 90 seconds at 2 per minute is exactly 3. Zero or negative time is free.
std::int32_t ExtractView::refreshPrice(int secondsLeft, double diamondPerMin) {
    if (secondsLeft <= 0) return 0;
    return static_cast<std::int32_t>(std::ceil(secondsLeft / 60.0 * diamondPerMin));
}

// Adds a price for the star to a price for rarity and quality together. The second table's key is
// the two numbers written side by side, so rarity 2 and quality 3 look up "23". The currency comes
// from that second row alone.
ExtractView::Price ExtractView::priceOf(const net::data::vo::TavernHeroVo& offer) {
    Price p;
    const int star = offer.star, rarity = offer.ravity, quality = offer.quality;
    const std::string key = std::to_string(rarity) + std::to_string(quality);
    auto starRow = game::data::HeroInitStarData::hash.getValue(star);
    auto baseRow = game::data::HeroPriceData::hash.getValue(key);
    // Names each absent row, for example "heroInitStar 4, heroPrice 23". An absent row counts as 0
    // in the sum, so value is a usable price only while missing is empty.
    if (!starRow) p.missing = "heroInitStar " + std::to_string(star);
    if (!baseRow) p.missing += (p.missing.empty() ? "" : ", ") + std::string("heroPrice ") + key;
    p.value = (starRow ? starRow->price : 0) + (baseRow ? baseRow->price : 0);
    p.diamonds = baseRow && baseRow->type == 2;
    return p;
}

// The order matters: the null offer is caught before anything else, and an incomplete price is
// refused before it can be compared with the player's funds. Owning as many heroes as there are
// slots already refuses, so 20 of 20 gives "MaxHero".
std::string ExtractView::buyRefusal(const TavernData::Offer& offer, int owned, int slots, const Price& price,
                                    int coin, int diamond) {
    if (!offer || offer->id == 0) return "notHero";
    if (owned >= slots) return "MaxHero";
    if (!price.missing.empty()) return "Configuration_ERR";
    if (price.diamonds ? diamond < price.value : coin < price.value)
        return price.diamonds ? "diamendNotEnough" : "notEnoughCoin";
    return "";
}

// Searches by id, not by position, because a bought offer is erased and the ones after it move up.
// A null result means the slot has nothing left to sell.
TavernData::Offer ExtractView::getTavneInfoByIndex(const std::vector<TavernData::Offer>& list, int slotId) {
    for (const auto& o : list)
        if (o && o->id == slotId) return o;
    return nullptr;
}

void ExtractView::init() {
    setName("ExtractView");
    for (int i = 0; i < 3; ++i) {
        auto c = com::view::Clickable::create<heroHall::render::HeroCardShow>();
        c->setName("heroShow_" + std::to_string(i));
        c->setPosition(CARD_X0 + CARD_PITCH * static_cast<float>(i), CARD_Y);
        addChild(c);
        cards_[static_cast<std::size_t>(i)] = c;
        registerField("heroShow_" + std::to_string(i), c);
    }
    // Needs the cards made above. With no offer yet, the slots start greyed and untouchable until
    // updata() fills them.
    for (int i = 0; i < 3; ++i) fillSlot(i, nullptr);
}

void ExtractView::addListenerHandler() {
    addServerListener(net::data::s::SSearchhero::CMD, delegate(&ExtractView::onSearch));
    addServerListener(net::data::s::SBuyhero::CMD, delegate(&ExtractView::onBought));
    addViewListener(btn_Refresh, engine::Event::TRIGGERED, delegate(&ExtractView::onRefresh));
    // The slots share their handlers, which work out the slot from the event.
    for (int i = 0; i < 3; ++i) {
        addViewListener(buyButton(i), engine::Event::TRIGGERED, delegate(&ExtractView::onBuy));
        addViewListener(cards_[static_cast<std::size_t>(i)], engine::Event::TOUCH,
                        delegate(&ExtractView::onCardTouch));
    }
}

void ExtractView::show() {
    auto state = TavernData::instance();
    state->fushData1->startTime();
    // isSend is set when a search reply is accepted, so after a refused one the next show() asks
    // again. On this path nothing is drawn here; onSearch() does it.
    if (!state->fushData1->isSend) {
        net::data::c::CSearchhero req;
        req.type = 0;
        Message::sendMessage(req);
        return;
    }
    // The offers are already known, so they are redrawn half a second later while the countdown
    // starts at once.
    delayCall([this] { updata(); }, 0.5);
    showCountdown();
}

void ExtractView::showCountdown() {
    auto record = TavernData::instance()->fushData1;
    record->cdTime(text_time);
    // This method runs again after each refresh and at the end of a countdown, so the old
    // connection is dropped first and one at most stays active.
    timeEnd_.disconnect();
    if (record->time() > 0) {
        textfree->setText(Langue::getLangue("USING_DIAMOND") + ":");
        freetipTxt->setText("");
        // The countdown record is shared and can outlive the view, so the callback holds it weakly
        // and checks for disposal. When time runs out it calls this method again, which then takes
        // the free-refresh branch.
        std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
        timeEnd_ = record->onTimeEnd.addOnce([weak] {
            auto self = std::static_pointer_cast<ExtractView>(weak.lock());
            if (self && !self->isDisposed()) self->showCountdown();
        });
    } else {
        text_time->setText("");
        textfree->setText("");
        freetipTxt->setText(Langue::getLangue("REFRESH_ONE"));
    }
}

void ExtractView::updata() {
    const auto& list = TavernData::instance()->heroList;
    for (int i = 0; i < 3; ++i) fillSlot(i, getTavneInfoByIndex(list, i + 1));
}

// Handles a sold slot and an offer with an unknown hero alike, grey and untouchable, and tells
// them apart only by the button text. A full slot undoes each of those settings, since the same
// card and button are reused for later offers.
void ExtractView::fillSlot(int i, const TavernData::Offer& offer) {
    auto card = cards_[static_cast<std::size_t>(i)];
    auto button = buyButton(i);
    auto icon = diaIcon(i);
    std::shared_ptr<game::data::HeroData> hero;
    if (offer) {
        if (auto row = game::data::HeroData::hero.getValue(offer->type)) {
            // Quality and level are set on a copy, so the shared table row isn't changed for other
            // users of it.
            hero = row->cloneAs<game::data::HeroData>();
            hero->quality = offer->quality;
            hero->level = 1;
        } else {
            // Shown, not hidden: the offer names a hero the tables lack.
            utils::ZRLogger::warn("tavern offer", static_cast<int>(offer->id), "names hero", offer->type,
                                  "which the hero table lacks");
        }
    }
    if (!hero) {
        card->setFilter(engine::ColorMatrix::greyscale());
        button->setFilter(engine::ColorMatrix::greyscale());
        card->updata(nullptr);
        card->updataStar(0);
        card->setTouchable(false);
        button->setTouchable(false);
        button->setText(offer ? "hero " + std::to_string(offer->type) + "?"
                              : Langue::getLangue("alreadyBuy"));
        icon->setVisible(false);
        return;
    }
    card->updata(hero);
    card->updataStar(offer->star);
    card->setVisible(true);
    const Price price = priceOf(*offer);
    // An incomplete price shows the absent rows with a question mark. The button still takes taps,
    // and buyRefusal() answers them with "Configuration_ERR".
    button->setText(price.missing.empty() ? std::to_string(price.value) : price.missing + "?");
    icon->setTexture(
        viewBase::LayoutKit::texture(price.diamonds ? "ui_zuanshi01_tubiao" : "ui_jinbi01_tubiao"));
    icon->setVisible(true);
    card->setTouchable(true);
    button->setTouchable(true);
    card->setFilter(std::nullopt);
    button->setFilter(std::nullopt);
    playSparkle(i);
}

engine::Ptr<spriter::SpriterClip> ExtractView::sparkle(int i) const {
    // Uses find, as operator[] would add an empty entry for a slot that has never sparkled.
    auto it = sparkles_.find("effect_" + std::to_string(i));
    return it == sparkles_.end() ? nullptr : it->second;
}

// Each slot gets one clip, made on first use and kept in the map. The reference to the map entry
// means that assigning clip also stores it for the next play.
void ExtractView::playSparkle(int i) {
    auto& clip = sparkles_["effect_" + std::to_string(i)];
    if (!clip) {
        clip = spriter::AnimationCreator::instance()->create(SPARKLE, manager::AssetMgr::instance());
        clip->setTouchable(false);
        clip->setName(SPARKLE);
    }
    clip->play(SPARKLE);
    // Without an animation there is nothing to advance or to complete, so the clip is not put on
    // the card.
    if (!clip->animation()) return;
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip);
    clip->animation()->looping = false;
    auto card = cards_[static_cast<std::size_t>(i)];
    clip->setPosition(static_cast<float>(card->setHeroX), static_cast<float>(card->setHeroY));
    card->addChild(clip);
    // The clip owns this signal, so capturing it strongly would make it keep itself alive.
    std::weak_ptr<spriter::SpriterClip> weak = clip;
    // A replay may start before the last one has completed; clearing first keeps a single
    // completion handler.
    clip->animationComplete.removeAll();
    clip->animationComplete.addOnce([weak](spriter::SpriterClip&) {
        if (auto c = weak.lock()) c->removeFromParent();
    });
}

void ExtractView::onRefresh(engine::Event&) {
    auto record = TavernData::instance()->fushData1;
    const int t = record->time();
    const double perMin = game::data::ConfigData::instance()->diamond_per_min;
    // An expired countdown makes the refresh free, so it is sent without the question or a check
    // of diamonds.
    if (t <= 0) {
        sendRefresh();
        return;
    }
    TavernReveal::keepVisible(*this);
    lastPrice_ = refreshPrice(t, perMin);
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    game::dialog::ResignDlg::ask(
        game::dialog::ResignDlg::fillIn(Langue::getLangue("tavernBuy"), std::to_string(lastPrice_)), [weak] {
            auto self = std::static_pointer_cast<ExtractView>(weak.lock());
            if (!self || self->isDisposed()) return;
            // Time runs on while the question is open, so the price is worked out again on the
            // answer. At 1 diamond per minute, 125 seconds asks for 3, but an answer ten seconds
            // later needs only 2. If the countdown has ended, the price is 0.
            const int price = refreshPrice(TavernData::instance()->fushData1->time(),
                                           game::data::ConfigData::instance()->diamond_per_min);
            if (GameMgr::instance()->diamond < price)
                RollTips::addLangue("diamendNotEnough");
            else
                self->sendRefresh();
        });
}

void ExtractView::sendRefresh() {
    net::data::c::CSearchhero req;
    // Type 1 asks for a refresh, while show() sends 0 to load the offers.
    req.type = 1;
    Message::sendMessage(req);
}

void ExtractView::onSearch(engine::Event& event) {
    auto m = TavernReveal::replyOf<net::data::s::SSearchhero>(event);
    if (!m) return;
    auto hold = shared_from_this();
    TavernReveal::replyHandled(net::data::s::SSearchhero::CMD);
    const int code = m->code;
    // Codes 0 and 3 both carry a new list and countdown. Codes 1 and 2 only show a tip and leave
    // the offers as they were.
    if (code == 0 || code == 3) {
        static const std::string refresh = "刷新英雄";
        sdk::DataEyeManger::instance()->buyItem(refresh, lastPrice_, 1, refresh);
        auto state = TavernData::instance();
        // The record and the list must be filled before updata() and showCountdown(), which read
        // them from TavernData.
        state->fushData1->setTime(m->cd);
        state->heroList.assign(m->heroes.begin(), m->heroes.end());
        state->fushData1->isSend = true;
        updata();
        showCountdown();
    } else if (code == 1) {
        RollTips::addLangue("notEnoughCoin");
    } else if (code == 2) {
        RollTips::addLangue("diamendNotEnough");
    }
}

void ExtractView::onBuy(engine::Event& event) {
    int i = -1;
    for (int k = 0; k < 3; ++k)
        if (event.currentTarget() == buyButton(k).get()) i = k;
    if (i < 0) return;
    auto offer = getTavneInfoByIndex(TavernData::instance()->heroList, i + 1);
    lastBuy_ = offer;
    // Taken before the request, because the reveal needs the soul count from before the purchase;
    // -1 stands for no offer.
    lastBuySouls_ = offer ? TavernReveal::soulsIfOwned(offer->type) : -1;
    auto game = GameMgr::instance();
    // A null offer gets an empty price, which buyRefusal() never reaches because it rejects the
    // offer first.
    const Price price = offer ? priceOf(*offer) : Price{};
    const std::string refusal =
        buyRefusal(offer, static_cast<int>(managers::HeroDataMgr::instance()->hash.size()),
                   game->hero_gridCount, price, game->coin, game->diamond);
    if (!refusal.empty()) {
        RollTips::addLangue(refusal);
        return;
    }
    net::data::c::CBuyhero req;
    req.id = static_cast<std::int32_t>(offer->id);
    Message::sendMessage(req);
}

void ExtractView::onBought(engine::Event& event) {
    auto m = TavernReveal::replyOf<net::data::s::SBuyhero>(event);
    if (!m) return;
    auto hold = shared_from_this();
    TavernReveal::replyHandled(net::data::s::SBuyhero::CMD);
    switch (static_cast<int>(m->code)) {
        case 0: {
            // This copy keeps the offer alive after the list and its reference part below.
            auto offer = lastBuy_;
            if (!offer) return;
            // A hero missing from the table skips the reveal only; the bought offer is still
            // removed.
            if (auto row = game::data::HeroData::hero.getValue(offer->type))
                TavernReveal::show(TavernReveal::recruited(*row, offer->quality, 1, lastBuySouls_),
                                   "effect_037");
            auto& list = TavernData::instance()->heroList;
            // Ids identify the slots, so erasing one offer leaves the others in their places and
            // updata() shows this slot as bought. The loop must stop after the erase, which
            // invalidates its iterator.
            for (auto it = list.begin(); it != list.end(); ++it)
                if (*it && (*it)->id == offer->id) {
                    list.erase(it);
                    break;
                }
            updata();
            break;
        }
        case 1:
            RollTips::addLangue("notEnoughCoin");
            break;
        case 2:
            RollTips::addLangue("diamendNotEnough");
            break;
        case 3:
            RollTips::addLangue("MaxHero");
            break;
        case 127:
            RollTips::addLangue("alreadyBuy");
            break;
        default:
            break;
    }
}

// A card without a hero is passed over. The skills open on the first phase of the touch, and later
// phases on the same card end here without opening them again.
void ExtractView::onCardTouch(engine::TouchEvent& event) {
    for (const auto& card : cards_) {
        const engine::Touch* touch = event.getTouch(card.get());
        if (!touch || !card->shown()) continue;
        TavernReveal::keepVisible(*this);
        if (touch->phase() == engine::TouchPhase::Began) {
            event.stopPropagation();
            TavernReveal::openSkills(card->shown());
        }
        return;
    }
}

void ExtractView::dispose() {
    if (isDisposed()) return;
    timeEnd_.disconnect();
    // The shared record was given text_time to write to, so it is released from this view before
    // the fields go.
    TavernData::instance()->fushData1->unbind();
    // A finished sparkle has already left its card, so disposing the cards would miss it; the map
    // still reaches each clip.
    for (auto& [key, clip] : sparkles_) {
        clip->removeFromParent();
        clip->dispose();
    }
    sparkles_.clear();
    for (auto& c : cards_)
        if (c) c->removeFromParent(true);
    lastBuy_.reset();
    ExtractViewBase::dispose();
}

}  // namespace game::view::tavern
