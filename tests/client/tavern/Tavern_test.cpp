/*
 * Tests the tavern: its prices, countdowns, draw and hire refusals, tab locks, the soul wheel and
 * mercenary list, and the skill popups that its cards open. Many rules are static functions and
 * are called with plain numbers. The views are put on a layer and fed server replies through the
 * view dispatcher, under the command number as text, just after they are created. Time comes from
 * a clock the tests move by hand, and where animations take part the juggler is advanced by the
 * same amount. Tables and singletons outlive a test, so what a test puts in has to be taken out
 * again.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MercenaryData.h"
#include "client/game/data/SkillData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/s/SGetherosoul.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "client/game/net/data/s/SIsHeroBuy.h"
#include "client/game/view/comm/HeroSkillDialog.h"
#include "client/game/view/comm/SkillDesDialog.h"
#include "client/game/view/component/CountdownText.h"
#include "client/game/view/component/UnlockTabGate.h"
#include "client/game/view/data/Data.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/photo/GamePhotoDlg.h"
#include "client/game/view/picture/PictureView.h"
#include "client/game/view/tavern/DestinyCoinFlash.h"
#include "client/game/view/tavern/DestinyView.h"
#include "client/game/view/tavern/EngageView.h"
#include "client/game/view/tavern/ExtractView.h"
#include "client/game/view/tavern/TavernData.h"
#include "client/game/view/tavern/TavernDialog.h"
#include "client/support/ClientStage.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/FontRegistry.h"

namespace {

using namespace game::view::tavern;
using game::view::component::CountdownText;
using game::view::component::UnlockTabGate;

// Bars part the choices of a text and stars take the numbers: the first tip with stage 50 reads
// "Clear stage 50".
const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="Open_Dispark_Tips" value="Clear stage *|Hero level *|Clear stage * and hero level *"/>
  <item id="tavernLables" value="Recruit|Mercenaries|Souls"/>
  <item id="codeError" value="Something went wrong"/>
</langue>)";

// Puts the tavern data, the unlock table and the clock into a known state around each test. With
// the unlock table empty, a test that needs locks adds its rows with unlock().
class Tavern : public clienttest::ClientStage<> {
protected:
    Tavern() : ClientStage(kPack) {}
    void SetUp() override {
        ClientStage::SetUp();
        // The function holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is gone.
        game::view::data::Data::clockMs = [this] { return clock; };
        TavernData::reset();
        game::data::DisparkData::hash.clear();
        game::view::dispark::DisparkControl::dicDisplay.clear();
    }
    void TearDown() override {
        // Dialogs close first, while the clock and the tavern data they were opened on are still
        // in place.
        com::dialog::DialogMgr::instance()->closeAllDialog();
        TavernData::reset();
        game::view::data::Data::clockMs = {};
        game::data::DisparkData::hash.clear();
        ClientStage::TearDown();
    }
    // An unlock row opening at stage `point`.
    static void unlock(int id, unsigned point) {
        auto r = std::make_shared<game::data::DisparkData>();
        r->id = id;
        r->point = point;
        r->tips = "function " + std::to_string(id);
        game::data::DisparkData::hash.put(id, r);
    }
    // In milliseconds, while most countdowns are given in seconds: adding 2000 lets two seconds
    // pass.
    double clock = 0;
};

TEST_F(Tavern, RefreshPriceFollowsTheWholeSecondsLeft) {
    struct Case {
        int seconds;
        double perMin;
        int price;
    };
    // The price is rounded up to a whole number: at 1 per minute 59 s cost 1 and 61 s cost 2, and
    // at 0.5 per minute 61 s cost 1. With no time left, or less than none, the refresh is free.
    for (auto c : {Case{0, 1, 0}, Case{-4, 1, 0}, Case{1, 1, 1}, Case{61, 1, 2}, Case{59, 1, 1},
                   Case{90, 1, 2}, Case{3599, 1, 60}, Case{600, 0.5, 5}, Case{61, 0.5, 1}})
        EXPECT_EQ(ExtractView::refreshPrice(c.seconds, c.perMin), c.price)
            << c.seconds << " s at " << c.perMin;
}

TEST_F(Tavern, CooldownCountsOnWhileTheTavernIsClosedAndAFractionLeftIsFree) {
    auto record = TavernData::instance()->fushData1;
    // 61 s cost 2. Two seconds later 59 s are left and the price drops to 1, so it has to be
    // worked out from the time at the answer, not from the time at the question.
    record->setTime(61);
    EXPECT_EQ(ExtractView::refreshPrice(record->time(), 1), 2);
    clock += 2000;  // the confirmation is answered two seconds later
    EXPECT_EQ(ExtractView::refreshPrice(record->time(), 1), 1);
    record->setTime(1);
    // The record gives whole seconds rounded down, so 0.9 s reads as 0 and the price is 0 as well,
    // although prices themselves round up.
    clock += 100;  // 0.9 s left counts as none
    EXPECT_EQ(record->time(), 0);
    EXPECT_EQ(ExtractView::refreshPrice(record->time(), 1), 0);
}

TEST_F(Tavern, CountdownTextReadsHoursMinutesAndTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours and minutes stand without a leading zero and hours run past 24: 3725 s are 1 h, 2 min
    // and 5 s, and 90000 s are 25 h. Zero and negative times share one fixed text with two digits
    // everywhere.
    for (auto c : {Case{605, "0:10:05"}, Case{125, "0:2:05"}, Case{3725, "1:2:05"}, Case{90000, "25:0:00"},
                   Case{0, "00:00:00"}, Case{-3, "00:00:00"}})
        EXPECT_EQ(CountdownText::text(c.seconds), c.text) << c.seconds;
    // The arguments are the seconds at the start, the start and the present in milliseconds. After
    // 4.5 of 10 s, 5.5 are left and read as 5; after 10.9 s the result stays at 0 instead of going
    // negative.
    EXPECT_EQ(CountdownText::left(10, 1000, 5500), 5);
    EXPECT_EQ(CountdownText::left(10, 1000, 11900), 0);
}

TEST_F(Tavern, CoinCountRunsTenSecondsPastTheReplyThenAsksOnce) {
    auto field = engine::TextField::create(std::make_shared<engine::FontRegistry>(), 100, 20, "");
    auto flash = std::make_shared<DestinyCoinFlash>();
    int asked = 0;
    // Set before play(), so that a timeout can't pass uncounted.
    flash->onTimeout = [&] { ++asked; };
    flash->play(field, 0);  // a reply whose coin countdown is already over
    EXPECT_TRUE(flash->isTimeout());
    for (int s = 1; s <= 9; ++s) {
        // Both kinds of time move together: the clock answers what time it is, and the juggler
        // gives the running count its steps.
        clock += 1000;
        app().juggler().advanceTime(1);
    }
    // Nine of the ten extra seconds have passed, so one is left and the request must still be held
    // back.
    EXPECT_EQ(field->text(), "0:0:01");
    EXPECT_EQ(asked, 0);
    clock += 1000;
    app().juggler().advanceTime(1);
    EXPECT_EQ(field->text(), "00:00:00");
    EXPECT_EQ(asked, 1);
    clock += 5000;
    app().juggler().advanceTime(5);
    EXPECT_EQ(asked, 1) << "a finished count asks no more";
}

TEST_F(Tavern, LightRunLightsTwoTurnsThenStopsOnTheWonSlotWithSixSlowGaps) {
    struct Case {
        int drawType, won;
        std::size_t lit;
        int endsOn;
        double seconds;
    };
    // A won slot gives two turns of 8, then the way to that slot: slot 3 lights 16 + 3 + 1 = 20.
    // Without a won slot (-1) draw 2 makes 16 steps and ends on slot 7, and draw 3 makes 9 and
    // ends back on slot 0. A run of 20 has 19 gaps, 13 of 0.08 s and 6 of 0.25 s, which add up to
    // 2.54 s.
    for (auto c : {Case{1, 0, 17, 0, 2.30}, Case{2, 7, 24, 7, 2.86}, Case{1, 3, 20, 3, 2.54},
                   Case{2, -1, 16, 7, 2.22}, Case{3, -1, 9, 0, 1.66}}) {
        const auto steps = DestinyView::lightRun(DestinyView::runCount(c.drawType, c.won));
        SCOPED_TRACE("draw " + std::to_string(c.drawType) + " won " + std::to_string(c.won));
        ASSERT_EQ(steps.size(), c.lit);
        EXPECT_EQ(steps.front().slot, 0);
        EXPECT_EQ(steps.back().slot, c.endsOn);
        // Nothing follows the last light, so its gap is 0 and adds nothing to the total.
        EXPECT_EQ(steps.back().gap, 0);
        const double total = std::accumulate(steps.begin(), steps.end(), 0.0,
                                             [](double t, const DestinyView::Step& s) { return t + s.gap; });
        EXPECT_NEAR(total, c.seconds, 1e-9);
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            EXPECT_EQ(steps[i].slot, static_cast<int>(i % 8));
            // The six gaps before the last step are slow: with 17 steps those are the indexes 10
            // to 15, and 0 to 9 are fast.
            EXPECT_DOUBLE_EQ(steps[i].gap,
                             i + 7 >= steps.size() ? DestinyView::SLOW_GAP : DestinyView::FAST_GAP);
        }
    }
}

TEST_F(Tavern, WheelStateOfZeroOrNegativeTimeWaitsInsteadOfAskingInALoop) {
    // A short countdown such as 3 is lifted to the retry time as well, not just zero and negative
    // ones. A long one passes unchanged.
    for (int t : {0, -30, 3}) EXPECT_EQ(DestinyView::refreshSeconds(t), DestinyView::RETRY_SECONDS) << t;
    EXPECT_EQ(DestinyView::refreshSeconds(3600), 3600);
    // The arguments are the present and the last request, in milliseconds, with ten seconds to lie
    // between two requests. One second after the last, 9 remain; after sixteen none do. The hugely
    // negative last time stands for no request yet and must not cause a wait.
    EXPECT_DOUBLE_EQ(DestinyView::waitBeforeRequest(10000, 9000), 9);
    EXPECT_DOUBLE_EQ(DestinyView::waitBeforeRequest(25000, 9000), 0);
    EXPECT_DOUBLE_EQ(DestinyView::waitBeforeRequest(5, -1e18), 0);
}

TEST_F(Tavern, DrawRefusalsComeBeforeAnyRequest) {
    auto config = game::data::ConfigData::instance();
    config->herosoul_cq = 20;
    config->herosoul_coin_count = 5000;
    TavernData state;
    auto soul = [](int pos, int type) {
        auto s = std::make_shared<game::net::data::vo::heroSoulList>();
        s->pos = pos;
        s->type = type;
        return s;
    };
    // Without souls the draw is refused even to a player with plenty of both currencies, so this
    // check can't depend on the purse.
    EXPECT_EQ(DestinyView::drawRefusal(1, state, 1000000, 1000000), "NO_HAS_HERO");
    // One soul of type 1 and three of type 0; the number of the latter matters for draw type 3
    // below.
    state.heroSoulVector = {soul(1, 1), soul(2, 0), soul(3, 0), soul(4, 0)};
    struct Case {
        int type, coin, diamond;
        unsigned left;
        const char* tip;
    };
    // Draw 1 looks at the times left before the coins: with neither, the tip is about the times.
    // Draw 2 costs 20 diamonds. For draw 3 the limit lies at 60, which is 20 for each of the three
    // souls of type 0. Holding exactly the price is enough.
    for (auto c : {Case{1, 0, 0, 0, "NOt_HAS_TIMES"}, Case{1, 4999, 0, 2, "notEnoughCoin"},
                   Case{1, 5000, 0, 2, ""}, Case{2, 0, 19, 0, "diamendNotEnough"}, Case{2, 0, 20, 0, ""},
                   Case{3, 0, 59, 0, "diamendNotEnough"}, Case{3, 0, 60, 0, ""}}) {
        state.leftTimes = c.left;
        EXPECT_EQ(DestinyView::drawRefusal(c.type, state, c.coin, c.diamond), c.tip) << "type " << c.type;
    }
    // Codes 3 and 9 have no tip of their own and give an empty text, not an error.
    for (auto [code, tip] : std::initializer_list<std::pair<int, const char*>>{{1, "notEnoughCoin"},
                                                                               {5, "diamendNotEnough"},
                                                                               {6, "clearPack"},
                                                                               {8, "NO_HAS_HERO"},
                                                                               {3, ""},
                                                                               {9, ""}})
        EXPECT_EQ(DestinyView::drawRefusalTip(code), tip) << code;
}

TEST_F(Tavern, HireRulesCheckThePurseOfThePayTypeAndNameUnknownStates) {
    game::data::MercenaryData row;
    row.sellPrice = 1000;
    struct Case {
        int payType, coin, diamond;
        const char* tip;
    };
    // Pay type 1 looks at the coins and pay type 2 at the diamonds. The other purse is filled in
    // the refused cases, to show that it doesn't help.
    for (auto c : {Case{1, 999, 99999, "notEnoughCoin"}, Case{1, 1000, 0, ""},
                   Case{2, 99999, 999, "diamendNotEnough"}, Case{2, 0, 1000, ""}}) {
        row.payType = c.payType;
        EXPECT_EQ(EngageView::hireRefusal(row, c.coin, c.diamond), c.tip) << c.payType << " " << c.coin;
    }
    EXPECT_EQ(EngageView::hireReplyTip(2), "Not_Reached_Points");
    EXPECT_EQ(EngageView::hireReplyTip(5), "MaxHero");
    // A state without its own text falls back on the pack's error text, with the number added so
    // that it can be told from others.
    EXPECT_EQ(EngageView::hireReplyTip(9), "Something went wrong,code:9");
}

// The list's one selection clip stands on the selected cell and follows the selection; the scroll position
// the player left is where the list stands at the next opening, after a logout too.
TEST_F(Tavern, MercenaryListMarksTheSelectedCellAndKeepsItsScrollAcrossOpeningsAndLogins) {
    auto reply = std::make_shared<game::net::data::s::SIsHeroBuy>();
    // Twelve mercenaries, so that the list is long enough to stand at scroll position 250.
    for (int id = 1; id <= 12; ++id) {
        auto row = std::make_shared<game::data::MercenaryData>();
        row->id = id;
        row->star = id % 3;
        game::data::MercenaryData::hash.put(id, row);
        auto entry = std::make_shared<game::net::data::vo::GateHero>();
        entry->id = id;
        reply->heroes.push_back(entry);
    }
    // Puts a new view on the panel layer before sending the reply, since the view has to exist to
    // receive it. The same reply serves both openings.
    auto open = [&] {
        auto view = com::view::Clickable::create<EngageView>();
        panelLayer->addChild(view);
        com::view::ViewDispatcher::dispatch(std::to_string(game::net::data::s::SIsHeroBuy::CMD),
                                            std::shared_ptr<com::net::DataBase>(reply));
        return view;
    };
    // Finds the cell that holds the selection clip, by the clip's name. It gives -1 if no cell has
    // it, and cells without a renderer are passed over.
    auto marked = [](const engine::Ptr<engine::List>& list) {
        int at = -1;
        for (std::size_t i = 0; i < 12; ++i)
            if (auto r = list->rendererAt(i))
                for (const auto& c : r->children())
                    if (c->name() == "selectIco") at = static_cast<int>(i);
        return at;
    };
    // The position is static and belongs to no view, which is how it lasts from one opening to the
    // next. It is set to 0 here and again at the end, so that no other test starts with a scrolled
    // list.
    MercenaryListRender::POSTION = 0;
    auto view = open();
    auto list = view->list()->list_hero;
    EXPECT_EQ(marked(list), 0);
    list->setSelectedIndex(2);
    EXPECT_EQ(marked(list), 2);
    list->setHorizontalScrollPosition(250);
    EXPECT_EQ(MercenaryListRender::POSTION, 250);
    view->removeFromParent(true);

    // Resets the account's state after the first view is gone. The scroll position must come
    // through this, while the selection starts afresh with the new view.
    com::singleton::AccountState::resetAll();  // the logout
    view = open();
    EXPECT_EQ(view->list()->list_hero->horizontalScrollPosition(), 250);
    EXPECT_EQ(view->list()->selectedIndex(), 0) << "the selection starts at the first mercenary again";
    view->removeFromParent(true);
    for (int id = 1; id <= 12; ++id) game::data::MercenaryData::hash.remove(id);
    MercenaryListRender::POSTION = 0;
}

TEST_F(Tavern, OfferPurchaseChecksSlotHeroRoomAndPurseInThatOrder) {
    auto offer = std::make_shared<game::net::data::vo::TavernHeroVo>();
    offer->id = 2;
    // A price holds its amount, whether it is in diamonds, and a text naming what is wrong with
    // it, empty for a usable price.
    const ExtractView::Price coins{500, false, ""}, diamonds{80, true, ""}, broken{0, false, "heroPrice 23"};
    struct Case {
        TavernData::Offer offer;
        int owned;
        ExtractView::Price price;
        int coin, diamond;
        const char* tip;
    };
    // The first cases carry full purses, so the refusal can come from nothing but the slot or the
    // room: 10 heroes owned with room for 10 is full. The last has an amount of 0, which any purse
    // could pay, yet the price's problem text still blocks it.
    for (const auto& c :
         {Case{nullptr, 0, coins, 1000000, 1000000, "notHero"},
          Case{offer, 10, coins, 1000000, 1000000, "MaxHero"},
          Case{offer, 3, coins, 499, 1000000, "notEnoughCoin"}, Case{offer, 3, coins, 500, 0, ""},
          Case{offer, 3, diamonds, 1000000, 79, "diamendNotEnough"}, Case{offer, 3, diamonds, 0, 80, ""},
          Case{offer, 3, broken, 1000000, 1000000, "Configuration_ERR"}})
        EXPECT_EQ(ExtractView::buyRefusal(c.offer, c.owned, 10, c.price, c.coin, c.diamond), c.tip);
}

TEST_F(Tavern, ALockedTabGoesBackOnceAndALockedWayBackEndsWithoutATab) {
    // Records each question with its tip flag, which makes both the order of the questions and the
    // number of tips shown testable.
    std::vector<std::pair<std::uint32_t, bool>> asked;
    std::set<std::uint32_t> open = {3};
    auto isOpen = [&](std::uint32_t id, bool withTip) {
        asked.emplace_back(id, withTip);
        return open.count(id) > 0;
    };
    // The function ids by page. Page 2 asks for 21 with a tip and is sent back; page 0 then asks
    // for 3 without one, so the player reads a single message for one touch.
    UnlockTabGate gate({3, 4, 21});
    EXPECT_EQ(gate.onSelect(2, isOpen).outcome, UnlockTabGate::Outcome::Back);
    EXPECT_EQ(gate.onSelect(0, isOpen).outcome, UnlockTabGate::Outcome::Accepted);
    EXPECT_EQ(gate.curPage, 0);
    EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, bool>>{{21, true}, {3, false}}));

    // Opened on the offers while they are locked: one tip, then no tab at all.
    open.clear();
    asked.clear();
    UnlockTabGate locked({3, 4, 21});
    // Page 0 is locked and no page was accepted before, so there is nowhere to return to. Page -1
    // is outside the list and is turned away without a question, which keeps the count at 1.
    EXPECT_EQ(locked.onSelect(0, isOpen).outcome, UnlockTabGate::Outcome::NoTab);
    EXPECT_EQ(locked.onSelect(-1, isOpen).outcome, UnlockTabGate::Outcome::Outside);
    EXPECT_EQ(asked.size(), 1u);
    // Opened on an open tab, then a locked one whose way back got locked meanwhile.
    open = {4};
    UnlockTabGate later({3, 4, 21});
    EXPECT_EQ(later.onSelect(1, isOpen).outcome, UnlockTabGate::Outcome::Accepted);
    open.clear();
    // The way back leads to the page accepted last, here 1, not to page 0. As that one is locked
    // by now too, the gate ends without a tab instead of sending the player to and fro.
    EXPECT_EQ(later.onSelect(2, isOpen).select, 1);
    EXPECT_EQ(later.onSelect(1, isOpen).outcome, UnlockTabGate::Outcome::NoTab);
}

TEST_F(Tavern, DialogRefusesALockedTabAndEndsOnTheOffers) {
    // At progress 5 the functions 3 and 4, which open at stage 1, are available, and function 21,
    // which opens at 50, is locked.
    game::managers::GameMgr::instance()->tollgateID = 5;
    unlock(3, 1);
    unlock(4, 1);
    unlock(21, 50);
    // The parameter is the page to start on. Page 2 is the locked one, so opening the dialog runs
    // through the refusal at once.
    auto dialog = com::dialog::DialogMgr::instance()->open<TavernDialog>(2);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->curPage(), 0);
    ASSERT_TRUE(dialog->destinyView()) << "the refused panel was made and ran its first show";
    EXPECT_FALSE(dialog->destinyView()->visible());
    ASSERT_TRUE(dialog->extractView());
    EXPECT_TRUE(dialog->extractView()->visible());
    // Tab buttons count from 1 and pages from 0: tab_1 belongs to page 0. The button has to follow
    // the way back too, not just the panel.
    EXPECT_TRUE(dialog->tab_1->selected());
    EXPECT_EQ(clienttest::rollTipText(), "Clear stage 50");
}

TEST_F(Tavern, WheelKeepsItsButtonsAfterUnknownCodesAndRetriesAZeroCountdownLater) {
    auto wheel = com::view::Clickable::create<DestinyView>();
    com::dialog::DialogMgr::instance()->layer()->addChild(wheel);
    // Sends a message as the network would, under its own command number and as a pointer to the
    // base class.
    auto reply = [](auto message) {
        com::view::ViewDispatcher::dispatch(std::to_string(message->getCmd()),
                                            std::shared_ptr<com::net::DataBase>(message));
    };
    auto state = std::make_shared<game::net::data::s::SHerosoul>();
    state->code = 0;
    state->time = 0;
    state->coin_time = 100;
    // The souls arrive in reverse, from 8 down to 1, so the check for position 1 at the front
    // fails unless the view sorts them.
    for (int pos = 8; pos >= 1; --pos) {
        auto soul = std::make_shared<game::net::data::vo::heroSoulList>();
        soul->pos = pos;
        state->herosoul.push_back(soul);
    }
    reply(state);
    auto data = TavernData::instance();
    EXPECT_EQ(data->fushData2->time(), DestinyView::RETRY_SECONDS)
        << "a countdown of zero waits before asking";
    ASSERT_EQ(data->heroSoulVector.size(), 8u);
    EXPECT_EQ(data->heroSoulVector.front()->pos, 1) << "souls stand in wheel order";
    for (int code : {3, 9, 200}) {
        // The button is blocked as if a draw were under way. A reply whose code has no rule of its
        // own must still release it, or the player could not draw again until the wheel is
        // reopened.
        wheel->buyBtn1_Scale9Button->setTouchable(false);
        auto draw = std::make_shared<game::net::data::s::SGetherosoul>();
        draw->code = code;
        reply(draw);
        EXPECT_TRUE(wheel->buttonsEnabled()) << "draw code " << code;
        EXPECT_TRUE(wheel->buyBtn1_Scale9Button->touchable()) << "draw code " << code;
    }
    // The same rule for the refresh button, with a state reply of unknown code and no souls in it.
    auto odd = std::make_shared<game::net::data::s::SHerosoul>();
    odd->code = 7;
    wheel->fushBtn->setTouchable(false);
    reply(odd);
    EXPECT_TRUE(wheel->fushBtn->touchable()) << "state code 7";
    wheel->removeFromParent(true);
}

TEST_F(Tavern, FirstTabComesFromANonZeroIntegerOnly) {
    // An empty parameter, a zero and a text all lead to page 0; "1" is not read as a number. The
    // function doesn't check the upper end: 7 comes back as it is.
    EXPECT_EQ(TavernDialog::firstTab({}), 0);
    EXPECT_EQ(TavernDialog::firstTab(0), 0);
    EXPECT_EQ(TavernDialog::firstTab(std::string("1")), 0);
    EXPECT_EQ(TavernDialog::firstTab(1), 1);
    EXPECT_EQ(TavernDialog::firstTab(7), 7);
}

TEST_F(Tavern, AtlasShowsCollectedHeroesFirstThenByTheTextOfTheirDifficulty) {
    auto hero = [](int type, int hard, int show = 1) {
        auto h = std::make_shared<game::data::HeroData>();
        h->type = type;
        h->get_hard = hard;
        h->isShowHero = show;
        return h;
    };
    auto types = [](const std::vector<game::view::picture::PictureView::Hero>& list) {
        std::vector<int> out;
        for (const auto& h : list) out.push_back(h->type);
        return out;
    };
    using game::view::picture::PictureView;
    // A reference to the game's own list of collected heroes, so every assignment below changes
    // what atlasOrder sees. It is left empty at the end.
    auto& collected = game::data::HeroData::getHeroList;
    // Type and difficulty of each hero. Hero 6 has a show flag of 2 instead of 1, and that keeps
    // it out of the atlas even when it is collected.
    const std::vector<PictureView::Hero> all = {hero(1, 2),  hero(2, 10),   hero(3, 9), hero(4, 100),
                                                hero(5, 20), hero(6, 1, 2), hero(7, 3)};
    collected = {1, 2, 3, 6};
    EXPECT_EQ(types(PictureView::atlasOrder(all)), (std::vector<int>{2, 1, 3, 4, 5, 7}))
        << "collected 10, 2, 9; then 100, 20, 3; the left-out one never";
    collected = {4};
    EXPECT_EQ(types(PictureView::atlasOrder(all)).front(), 4) << "a collected hero beats every other";
    collected.clear();
    // Difficulties compare as text in rising order, so "10", "100", "2", "20", "3", "9" is the
    // right sequence here. Comparing them as numbers would put hero 1 with its 2 in front.
    EXPECT_EQ(types(PictureView::atlasOrder(all)), (std::vector<int>{2, 4, 1, 5, 7, 3}));
}

TEST_F(Tavern, AvatarChoiceNeedsTheArenaStageAndANewPicture) {
    using game::view::photo::GamePhotoDlg;
    // The first two numbers are the progress and the arena's stage, and progress must lie beyond
    // it: 12 against 12 is refused, 13 passes. The last two are the pictures, where choosing the
    // one already worn is refused.
    EXPECT_EQ(GamePhotoDlg::choiceRefusal(12, 12, 1, 2), "didNotReach");
    EXPECT_EQ(GamePhotoDlg::choiceRefusal(13, 12, 2, 2), "useTheirOwnAvatar");
    EXPECT_EQ(GamePhotoDlg::choiceRefusal(13, 12, 1, 2), "");
}

// Skill rows and a hero of the tables, made for the popups.
class SkillPopups : public Tavern {
protected:
    void SetUp() override {
        Tavern::SetUp();
        // The skill table as its bundle entry carries it.
        std::vector<engine::Value> rows;
        // Rows for the first and third skill alone; the hero below has 0 in the second place,
        // which means no skill there.
        for (int id : {kFirst, kThird}) {
            auto row = engine::Value::object();
            row["id"] = id;
            row["name"] = "skill " + std::to_string(id);
            row["skillTypeName"] = "kind " + std::to_string(id);
            row["desc"] = "does " + std::to_string(id);
            rows.push_back(row);
        }
        // The rows go in as encoded AMF3 bytes, so the table's own reader runs as well and not
        // just the popups.
        game::data::SkillData::init(
            engine::ByteArray(engine::Amf3Writer::encode(engine::Value::array(std::move(rows)), nullptr)));
        hero = std::make_shared<game::data::HeroData>();
        hero->type = kHero;
        hero->name = "Fixture Hero";
        hero->quality = 3;
        hero->skill1 = kFirst;
        hero->skill2 = 0;
        hero->skill3 = kThird;
        game::data::HeroData::hero.put(kHero, hero);
    }
    void TearDown() override {
        // Hands the table an empty list in the same encoding, while the hero is taken out singly
        // by its id.
        game::data::SkillData::init(
            engine::ByteArray(engine::Amf3Writer::encode(engine::Value::array(), nullptr)));
        game::data::HeroData::hero.remove(kHero);
        Tavern::TearDown();
    }
    // A touch of one phase on a button, as the stage delivers it.
    static void touchOn(const engine::Ptr<engine::DisplayObject>& target, engine::TouchPhase phase) {
        // A point 10 by 10 inside the target, turned into stage coordinates. It serves as both the
        // present and the previous position, so the touch doesn't count as moved.
        const auto at = target->localToGlobal({10, 10});
        engine::TouchEvent e({engine::Touch(1, phase, at, at, target.get(), 0)});
        // Sent straight to the target without a hit test, so a button that lies under something
        // else would still answer.
        target->dispatchEvent(e);
    }
    static engine::Ptr<game::view::comm::SkillDesDialog> description() {
        return com::dialog::DialogMgr::instance()->getDlg<game::view::comm::SkillDesDialog>();
    }
    static constexpr int kFirst = 990101, kThird = 990103, kHero = 990001;
    std::shared_ptr<game::data::HeroData> hero;
};

// The card closes its skill buttons up without gaps; each button keeps its own skill, held down it
// describes it and lifted it closes the description.
TEST_F(SkillPopups, TheHeroCardShowsItsSkillsWithoutGapsAndHoldsEachOnesDescription) {
    using game::view::comm::HeroSkillDialog;
    // The buttons stay grouped around the same middle, near 178, and move closer as they grow in
    // number: two stand 68 apart, three 49.
    EXPECT_EQ(HeroSkillDialog::skillTops(1), std::vector<float>{178});
    EXPECT_EQ(HeroSkillDialog::skillTops(2), (std::vector<float>{143, 211}));
    EXPECT_EQ(HeroSkillDialog::skillTops(3), (std::vector<float>{129, 178, 227}));
    auto card = com::dialog::DialogMgr::instance()->open<HeroSkillDialog>(hero);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text_heroName->text(), "Fixture Hero");
    EXPECT_TRUE(card->heroSkill_0->visible());
    EXPECT_FALSE(card->heroSkill_1->visible());
    EXPECT_TRUE(card->heroSkill_2->visible());
    // Skills 1 and 3 exist, so the layout for two applies: the third button takes the second place
    // at 211, not its place of 227 in a full card. Its label lies 7 lower, at 218.
    EXPECT_FLOAT_EQ(card->heroSkill_0->y(), 143);
    EXPECT_FLOAT_EQ(card->heroSkill_2->y(), 211);
    EXPECT_FLOAT_EQ(card->textSkill_2->y(), 218);
    EXPECT_EQ(card->textSkill_1->text(), "");
    EXPECT_EQ(card->textSkill_2->text(), "skill 990103");

    // Pressing the moved button must still describe the third skill, so the skill has to go by the
    // button's own number and not by its place on the card.
    touchOn(card->heroSkill_2, engine::TouchPhase::Began);
    auto shown = description();
    ASSERT_TRUE(shown) << "the lower button describes skill 3";
    EXPECT_EQ(shown->skilName->text(), "skill 990103");
    EXPECT_EQ(shown->skillType->text(), "kind 990103");
    EXPECT_EQ(shown->skillDes->text(), "does 990103");
    EXPECT_TRUE(card->isVisible) << "the card stays shown under the description";
    EXPECT_GE(shown->x(), 0) << "held inside the screen";
    touchOn(card->heroSkill_2, engine::TouchPhase::Ended);
    EXPECT_FALSE(description());
}

// An offer card opens the hero card with the offer's hero (its quality, not the table's) on touch-down.
TEST_F(SkillPopups, AnOfferCardOpensTheHeroCardWithTheOffersHero) {
    // Registered under its name before the touch, so that the dialog manager can resolve the card
    // if it is asked for by that text.
    com::dialog::DialogMgr::registerDialog<game::view::comm::HeroSkillDialog>("HeroSkillDialog");
    auto offer = std::make_shared<game::net::data::vo::TavernHeroVo>();
    offer->id = 1;
    offer->type = kHero;
    offer->quality = 5;
    // One offer fills slot 0 and leaves slot 1 empty; updata() below reads this list, so it has to
    // be set before.
    TavernData::instance()->heroList = {offer};
    auto view = com::view::Clickable::create<ExtractView>();
    panelLayer->addChild(view);
    view->updata();
    touchOn(view->card(0), engine::TouchPhase::Began);
    auto card = com::dialog::DialogMgr::instance()->getDlg<game::view::comm::HeroSkillDialog>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->hero());
    EXPECT_EQ(card->hero()->quality, 5);
    // The offer's quality of 5 must go onto a copy. Writing it into the table's hero would change
    // that hero wherever else it is shown.
    EXPECT_EQ(game::data::HeroData::hero.getValue(kHero)->quality, 3) << "the table row stays as it was";
    EXPECT_TRUE(view->sparkle(0)) << "a filled slot plays its sparkle";
    EXPECT_FALSE(view->sparkle(1));
    view->removeFromParent(true);
}

// The mercenary's skill buttons open the description of the selected hero's skill (it opened blank
// before: the popup was handed a parameter it does not read).
TEST_F(SkillPopups, AMercenarysSkillButtonDescribesItsSkill) {
    auto row = std::make_shared<game::data::MercenaryData>();
    row->id = 77;
    // The mercenary has no skills of its own here; they are found through this id in the hero
    // table, which leads to the fixture hero.
    row->heroID = kHero;
    row->quality = 2;
    game::data::MercenaryData::hash.put(77, row);
    auto view = com::view::Clickable::create<EngageView>();
    panelLayer->addChild(view);
    auto reply = std::make_shared<game::net::data::s::SIsHeroBuy>();
    auto entry = std::make_shared<game::net::data::vo::GateHero>();
    entry->id = 77;
    entry->state = 0;
    reply->heroes.push_back(entry);
    // The reply fills the list, and its single entry becomes the selected mercenary without a
    // touch, so the skill buttons are ready right away.
    com::view::ViewDispatcher::dispatch(std::to_string(game::net::data::s::SIsHeroBuy::CMD),
                                        std::shared_ptr<com::net::DataBase>(reply));
    ASSERT_TRUE(view->skill[0]->visible());
    // Button 0 stands for the hero's first skill, 990101. The description again lives just as long
    // as the button is held.
    touchOn(view->skill[0], engine::TouchPhase::Began);
    auto shown = description();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->skilName->text(), "skill 990101");
    EXPECT_EQ(shown->skillDes->text(), "does 990101");
    touchOn(view->skill[0], engine::TouchPhase::Ended);
    EXPECT_FALSE(description());
    view->removeFromParent(true);
    // The mercenary table is shared by all tests in the run, so the row goes out by hand; the
    // fixture clears the skills and the hero.
    game::data::MercenaryData::hash.remove(77);
}

}  // namespace
