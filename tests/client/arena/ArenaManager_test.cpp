/*
 * Feeds hand-built server replies to the arena model and checks what it keeps, what it sends back
 * and what the arena views show from it. The fixture takes over the client's send hook and notes
 * the command number of whatever goes out; a reply is wrapped in a notification and handed
 * straight to the model's handler. Tests of the dialog open it first, let two frames pass and then
 * deliver a ranking, so that the views are there when the reply comes. The model and the player
 * data are singletons, so SetUp clears the one and sets the fields the tests count on in the
 * other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/com/mvc/Notification.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/base/NumberDisplay.h"
#include "client/game/data/Convert.h"
#include "client/game/data/Goods.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ConvertView.h"
#include "client/game/view/arena/RankItemView.h"
#include "client/game/view/arena/RankView.h"
#include "client/game/view/arena/RuleView.h"
#include "client/support/ClientStage.h"
#include "engine/text/TextField.h"

namespace {

using game::managers::GameMgr;
using game::managers::ZRPvpInfoManager;
namespace s = game::net::data::s;
namespace vo = game::net::data::vo;

// Values with bars are lists counted from 0: in arenaMenuText entry 3 is "Rules", and in pvpErrors
// entry 3 is "e3". The short, distinct texts tell which entry a field or tip was filled from.
const char* kArenaPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="pvpErrors" value="e0|e1|e2|e3|e4|e5|e6"/>
  <item id="arenaMenuText" value="Ranking|Reports|Exchange|Rules"/>
  <item id="btn_rank_name" value="Buy|Refresh|Defence"/>
  <item id="title_rank_name" value="Fights|Power|Save"/>
  <item id="num_Digital" value="1.|2.|3."/>
  <item id="challenge_Rules" value="Rules"/>
  <item id="decide_he_Outcome" value="R1"/>
  <item id="rank_Swap" value="R2"/>
  <item id="award" value="Rewards"/>
  <item id="fixed_Value" value="W1"/>
  <item id="honor_Points" value="W2"/>
  <item id="highest" value="W3"/>
</langue>)";

// Needs no server: requests end in the sent list and replies come from deliver().
class ArenaManager : public clienttest::ClientStage<> {
protected:
    ArenaManager() : ClientStage(kArenaPack) {}
    void SetUp() override {
        ClientStage::SetUp();
        // A request stops here: its command number is noted and nothing is passed on, so no answer
        // comes unless a test delivers one.
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            sent.push_back(m->getCmd());
        };
        m = ZRPvpInfoManager::instance();
        // The model outlives the single test; rows and counts left by an earlier one would show up
        // in the checks.
        m->clears();
        // A ranking row whose rid is 7 is therefore the player's own.
        GameMgr::instance()->uid = 7;
        GameMgr::instance()->honor = 55;
    }
    // Place and row id get the same number, while rid says whose row it is: row(21, 7) is the
    // player at place 21.
    static std::shared_ptr<vo::ColiseumRankInfo> row(int pos, int rid) {
        auto r = std::make_shared<vo::ColiseumRankInfo>();
        r->pos = r->id = pos;
        r->rid = rid;
        r->name = "row " + std::to_string(pos);
        return r;
    }
    // The model tells replies apart by the notification's name, which is the command number
    // written in decimal. The handler is called directly, so a test can check the model on the
    // next line.
    void deliver(const std::shared_ptr<com::net::DataBase>& reply) {
        com::mvc::Notification note(std::to_string(reply->getCmd()), reply);
        m->handleNotification(note);
    }
    // The figures differ from one another so that a mix-up shows: rank 21, honour 300 from exp,
    // rankLevel 2 from level, pvpCount 4 from wars and buyCount 1 from chance. Tests that need
    // other values change the reply before delivering it.
    std::shared_ptr<s::SColiseumRankInfo> ranking(
        com::net::wire::list<com::net::wire::Ptr<vo::ColiseumRankInfo>> rows) {
        auto r = std::make_shared<s::SColiseumRankInfo>();
        r->rank = 21;
        r->exp = 300;
        r->level = 2;
        r->wars = 4;
        r->chance = 1;
        r->targets = std::move(rows);
        return r;
    }
    std::shared_ptr<ZRPvpInfoManager> m;
    // Command numbers in the order of sending.
    std::vector<int> sent;
};

TEST_F(ArenaManager, RankingTakesTheOwnRowOutOnce) {
    // Two rows carry rid 7. The first, at 21, moves to myselfInfo; those at 19, 20 and 22 stay in
    // their order, so index 2 is the row at 22.
    deliver(ranking({row(19, 1), row(21, 7), row(20, 2), row(22, 7)}));
    ASSERT_TRUE(m->myselfInfo);
    EXPECT_EQ(m->myselfInfo->pos, 21);
    ASSERT_EQ(m->rankList.size(), 3u);
    EXPECT_EQ(m->rankList[0]->rid, 1);
    EXPECT_EQ(m->rankList[2]->rid, 7);  // a second own row stays
    EXPECT_EQ(m->rank, 21);
    EXPECT_EQ(m->buyCount, 1);
    EXPECT_EQ(GameMgr::instance()->rankLevel, 2);
}

// The ranking always carries the player's row; one without it ends with the logged error: the rows are
// kept and nothing else changes or fires.
TEST_F(ArenaManager, AReplyWithoutTheOwnRowEndsWithTheRowsKeptAndNothingFired) {
    auto dialog = com::dialog::DialogMgr::instance()->open<game::view::arena::ArenaDialog>();
    ASSERT_TRUE(dialog);
    frames(2);
    int heard = 0;
    auto onRanks = [&](const game::manager::ZRFunctionManager::Args&) { ++heard; };
    game::manager::ZRFunctionManager::registerFunction(
        game::manager::ZRGlobalDef::PVP_RANKS_LIST, game::manager::ZRFunctionManager::Callback::of(onRanks));
    // A complete ranking comes first: it proves that the callback does fire, and it leaves known
    // values which the second reply must not change.
    deliver(ranking({row(19, 1), row(21, 7)}));
    ASSERT_EQ(heard, 1);
    int events = 0;
    // Added after the first ranking, so the count covers the second reply alone.
    auto counted =
        com::view::ViewDispatcher::instance()->addEventListener("27", [&](engine::Event&) { ++events; });
    auto other = ranking({row(18, 1), row(20, 2)});
    // These differ from the first reply's 4, 21 and 2, so a value taken over by mistake would be
    // seen below.
    other->wars = 1;
    other->rank = 5;
    other->level = 4;
    EXPECT_NO_THROW(deliver(other));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(events, 0);
    // The list is already the new one, starting at 18, while myselfInfo is still the row at 21
    // from the first reply.
    ASSERT_EQ(m->rankList.size(), 2u);
    EXPECT_EQ(m->rankList[0]->pos, 18);
    ASSERT_TRUE(m->myselfInfo);
    EXPECT_EQ(m->myselfInfo->pos, 21);
    EXPECT_EQ(m->pvpCount, 4);
    EXPECT_EQ(m->rank, 21);
    EXPECT_EQ(GameMgr::instance()->rankLevel, 2);
    // The listener holds a reference to the local counter and must be gone before the test
    // returns.
    counted.disconnect();
}

// The rules tab fills its numbered rules and rewards, and writes the ranking's honour as the head does.
TEST_F(ArenaManager, TheRulesTabShowsEachRuleAndRewardAndWritesTheHonour) {
    // The argument picks the tab, counted from 0: 3 is the last entry of the menu, the rules.
    auto dialog = com::dialog::DialogMgr::instance()->open<game::view::arena::ArenaDialog>(3);
    ASSERT_TRUE(dialog);
    frames(2);
    deliver(ranking({row(19, 1), row(21, 7)}));
    // Both values are spoilt after the ranking has arrived, so the 300 found below can come only
    // from show().
    GameMgr::instance()->honor = 55;
    game::view::arena::ArenaDialog::_hornor = 0;
    auto rules = std::dynamic_pointer_cast<game::view::arena::RuleView>(dialog->currentPanel());
    ASSERT_TRUE(rules);
    rules->show();
    EXPECT_EQ(GameMgr::instance()->honor, 300);
    EXPECT_EQ(game::view::arena::ArenaDialog::_hornor, 300);
    EXPECT_EQ(rules->text_rankAwards_powe->text(), "300");
    // Rules and rewards take their numbers from the same list, so "1." and "2." appear twice and
    // "3." belongs to a reward alone.
    const std::pair<engine::Ptr<engine::TextField>, std::string> texts[] = {
        {rules->text_rules_title_1, "1."},  {rules->text_rules_1, "R1"},
        {rules->text_rules_title_2, "2."},  {rules->text_rules_2, "R2"},
        {rules->text_reward_title_1, "1."}, {rules->text_reward_1, "W1"},
        {rules->text_reward_title_2, "2."}, {rules->text_reward_2, "W2"},
        {rules->text_reward_title_3, "3."}, {rules->text_reward_3, "W3"},
        {rules->text_rules, "Rules"},       {rules->text_reward, "Rewards"}};
    for (const auto& [field, text] : texts) {
        ASSERT_TRUE(field) << text;
        EXPECT_EQ(field->text(), text);
    }
}

// More offers than a page: the exchange pages sideways, and the last offer is in view on the last page.
TEST_F(ArenaManager, TheExchangePagesSidewaysToItsLastOffer) {
    // The view lists whatever the exchange table holds, so it must hold the ten offers of this
    // test and no others.
    game::data::Convert::hash.clear();
    const auto types = game::data::Goods::goods.keys();
    std::vector<std::int32_t> added;
    for (int i = 0; i < 10; ++i) {
        auto item = std::make_shared<game::data::Goods>();
        item->type = 900000 + i;
        item->name = "Offer " + std::to_string(i);
        game::data::Goods::goods.put(item->type, item);
        // The goods table is shared, so the types put in are noted and just these are taken out at
        // the end.
        added.push_back(item->type);
        auto row = std::make_shared<game::data::Convert>();
        row->id = item->type;
        // Prices rise from 10 to 100 with i. The view sorts its offers by price, which keeps offer
        // 9 at index 9.
        row->price = 10 * (i + 1);
        game::data::Convert::hash.put(row->id, row);
    }
    auto view = com::view::Clickable::create<game::view::arena::ConvertView>();
    view->show();
    auto& list = *view->list_hero;
    // No frame runs in this test, so the list is laid out by hand before its pages are counted,
    // and again after the scroll.
    list.validate();
    EXPECT_EQ(list.verticalScrollPolicy(), engine::ScrollPolicy::Off);
    ASSERT_GE(list.horizontalPageCount(), 2);
    // Pages count from 0: with two pages the last one is page 1.
    list.scrollToPage(list.horizontalPageCount() - 1, 0);
    list.validate();
    auto last = list.rendererAt(9);
    ASSERT_TRUE(last);
    // A renderer's position is within the scrolled content; less the scroll offset it is the
    // position within the visible list.
    const float x = last->x() - list.horizontalScrollPosition(),
                y = last->y() - list.verticalScrollPosition();
    EXPECT_GE(x, 0);
    EXPECT_LE(x + last->width(), list.width());
    EXPECT_LE(y + last->height(), list.height());
    view->dispose();
    game::data::Convert::hash.clear();
    for (auto t : added) game::data::Goods::goods.remove(t);
}

// Places 1 to 3 are medals, later ones digit pictures; the header's digits show the place itself.
TEST_F(ArenaManager, PlacesAreDrawnAsMedalsOrDigits) {
    game::view::arena::RankItemView item;
    // Place 4 is the first without a medal and 10 the first with two digits. An empty medal name
    // means that digits are expected.
    struct Case {
        int pos;
        std::string medal;
    } cases[] = {{1, "ui_paihangshuzi_01_01"}, {3, "ui_paihangshuzi_01_03"}, {4, ""}, {10, ""}};
    for (const auto& c : cases) {
        item.setData(row(c.pos, 1));
        ASSERT_TRUE(item.placeMark) << c.pos;
        EXPECT_EQ(item.txt_1->text(), "") << c.pos;
        if (!c.medal.empty()) {
            EXPECT_EQ(item.placeMark->name(), c.medal);
            continue;
        }
        auto digits = std::dynamic_pointer_cast<game::base::NumberDisplay>(item.placeMark);
        ASSERT_TRUE(digits) << c.pos;
        EXPECT_EQ(std::get<std::int64_t>(*digits->number()), c.pos);
    }
    // The same item took four rows in turn. A single mark among its children shows that setData
    // removes the former one before adding the next.
    int marks = 0;
    for (int i = 0; i < item.numChildren(); ++i)
        if (item.getChildAt(i)->name().starts_with("ui_paihangshuzi_01") ||
            item.getChildAt(i)->name() == "placeDigits")
            ++marks;
    EXPECT_EQ(marks, 1);

    auto dialog = com::dialog::DialogMgr::instance()->open<game::view::arena::ArenaDialog>();
    frames(2);
    // The own row and the reply's rank both say 7, a single digit, so the header has exactly one
    // picture.
    auto ranks = ranking({row(6, 1), row(7, 7)});
    ranks->rank = 7;
    deliver(ranks);
    auto view = std::dynamic_pointer_cast<game::view::arena::RankView>(dialog->currentPanel());
    ASSERT_TRUE(view && view->rankSprite);
    ASSERT_EQ(view->rankSprite->numChildren(), 1);
    EXPECT_EQ(view->rankSprite->getChildAt(0)->name(), "ui_paihangshuzi_7");
}

TEST_F(ArenaManager, ReportsAreKeptLatestFirst) {
    auto reply = std::make_shared<s::SColiseumReport>();
    // The reply lists the reports as 1, 2, 3 and the model holds them as 3, 2, 1.
    for (int id : {1, 2, 3}) {
        auto r = std::make_shared<vo::ColiseumReportList>();
        r->id = id;
        reply->lists.push_back(r);
    }
    deliver(reply);
    ASSERT_EQ(m->fightInfos.size(), 3u);
    EXPECT_EQ(m->fightInfos[0]->id, 3);
    EXPECT_EQ(m->fightInfos[2]->id, 1);
}

TEST_F(ArenaManager, FightRefusalsTipAndSomeAskForTheRankingAgain) {
    // Codes 4 and 6 show the entry one below their number, "e3" and "e5"; code 9 is beyond the
    // list of seven and shows its last entry, "e6". The first two also send 33037, the request for
    // the ranking, and code 9 sends nothing.
    struct Case {
        int code;
        std::string tip;
        std::vector<int> sent;
    } cases[] = {{4, "e3", {33037}}, {6, "e5", {33037}}, {9, "e6", {}}};
    for (const auto& c : cases) {
        // Without this the second case would still find the request of the first.
        sent.clear();
        auto reply = std::make_shared<s::SColiseumRivalFightInfo>();
        reply->code = static_cast<std::uint8_t>(c.code);
        deliver(reply);
        EXPECT_EQ(tipText(), c.tip) << "code " << c.code;
        EXPECT_EQ(sent, c.sent) << "code " << c.code;
    }
}

}  // namespace
