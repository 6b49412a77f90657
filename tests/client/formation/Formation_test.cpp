/*
 * Drives the formation dialog, its drag-and-drop cells, the automatic line-up, the guide hooks and
 * the sweep dialog against the decoded demo tables, without a server. The fixture puts cloned
 * heroes into the shared hero manager, opens the dialog for a stage and waits until the battle
 * assets have loaded. The tests then call the dialog's handlers directly or dispatch drag events,
 * and read the result from each hero's seat, where 0 means free and cell index i stands for seat
 * 11 + i. Progress, stage, hero tables and the template counter live in singletons or statics, so
 * they are reset around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/data/TestBundle.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"
#include "client/game/view/embattle/BattleVideoRank.h"
#include "client/game/view/embattle/EmBattleDlg.h"
#include "client/game/view/embattle/EmBattleIndexView.h"
#include "client/game/view/embattle/EmbattleFigthView.h"
#include "client/game/view/embattle/EmbattleGrid.h"
#include "client/game/view/sweep/SweepCarryOutView.h"
#include "client/game/view/sweep/SweepDia.h"
#include "client/support/ClientStage.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/ListCollection.h"

namespace {

using game::managers::GameMgr;
using game::managers::HeroDataMgr;
using game::view::embattle::EmBattleDlg;
using Hero = std::shared_ptr<game::data::HeroData>;

engine::Application& formationApp() {
    return clienttest::stageApp();
}

// The asterisk is the place where a number goes: with a limit of 1 the first text becomes "At most
// 1 heroes". The sweep text holds two parts split by a bar, and a run's title uses the first,
// giving "Run 1". The tests compare these finished strings, so changing a text here means changing
// the expectations too.
const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="EMBATTLE_FOUR" value="At most * heroes"/>
  <item id="NO_HERO" value="No hero"/>
  <item id="the_war_raids" value="Run *|Extra *"/>
</langue>)";

// The demo tables and a roster of own heroes of chosen hit points; the first uncleared stage sets the
// line-up limit.
class Formation : public clienttest::ClientStage<formationApp> {
protected:
    Formation() : ClientStage(kPack) {}
    // Runs once before the first test of the suite, because the decoded tables are static data
    // that the tests share; roster() and open() both read rows from them.
    static void SetUpTestSuite() {
        ASSERT_TRUE(testdata::decodeFile(std::filesystem::path(GAME_BINARY_DIR) /
                                         "assets/data/data_google_en_2_0_9.dat"))
            << "demo bundle not built";
    }
    void SetUp() override {
        ClientStage::SetUp();
        // The managers outlive a single test, so heroes left from the one before would join the
        // next automatic line-up or the numbering order.
        HeroDataMgr::instance()->hash.clear();
        HeroDataMgr::instance()->battleHeros.clear();
        GameMgr::instance()->tollgateID = 100;  // limit 5
        // The counter is static and goes on across openings; without the reset, the template a
        // test gets would depend on how many automatic formations ran earlier.
        EmBattleDlg::seat_index = 0;
        com::view::ViewRuntime::guideRunning = {};
    }
    void TearDown() override {
        // The hook may still hold a test's lambda when an assertion ended that test early, so it
        // is emptied here and not only at the end of the tests that set it.
        com::view::ViewRuntime::guideRunning = {};
        HeroDataMgr::instance()->hash.clear();
        GameMgr::instance()->tollgateData.reset();
        ClientStage::TearDown();
    }

    // Own heroes with ids 1.. and these hit points (power follows hp), at the given seats (0 free).
    std::vector<Hero> roster(const std::vector<std::pair<int, int>>& hpAndSeat) {
        // The heroes are clones of the first table row, so they differ just in id, hp and seat,
        // and the table itself stays unchanged. Ids restart at 1 on each call: a test that builds
        // a second, shorter roster must clear the hash first, or the higher ids of the old one
        // would remain as candidates.
        std::vector<Hero> out;
        auto row = game::data::HeroData::hero.getValue(game::data::HeroData::hero.keys().front());
        int id = 0;
        for (const auto& [hp, seat] : hpAndSeat) {
            auto h = row->cloneAs<game::data::HeroData>();
            h->id = ++id;
            h->hp = hp;
            h->seat = seat;
            HeroDataMgr::instance()->hash.put(h->id, h);
            out.push_back(h);
        }
        return out;
    }
    // Opens the dialog for a stage and returns it once the assets are loaded. The callbacks append
    // "ok" or "cancel" to the given vector through a bare pointer, so the vector must still exist
    // when the dialog calls one; with a null pointer the answers are dropped.
    engine::Ptr<EmBattleDlg> open(std::int32_t stageId, std::vector<std::string>* ok = nullptr) {
        auto stage = game::data::TollgateData::hash.getValue(stageId);
        // Set before the opening so that the shared stage and the one passed to the dialog are the
        // same; code such as the numbering order takes no stage argument.
        GameMgr::instance()->tollgateData = stage;
        auto dlg = com::dialog::DialogMgr::instance()->open<EmBattleDlg>(
            stage,
            [ok](const std::any&) {
                if (ok) ok->push_back("ok");
            },
            [ok](const std::any&) {
                if (ok) ok->push_back("cancel");
            },
            com::dialog::Dialog::OPEN_MODE_NOTHING);
        settle();
        return dlg;
    }
    // The preview loads of the battle asset manager run over frames; the automatic formation waits.
    static void settle() {
        auto assets = game::manager::BattleAssets::instance();
        // The limit of 240 frames turns a load that does not finish into a failed assertion
        // instead of an endless loop. That assertion leaves just this helper, and the calling test
        // goes on.
        for (int i = 0; i < 240 && assets->isLoading(); ++i) {
            assets->poll();
            frames(1);
        }
        ASSERT_FALSE(assets->isLoading());
    }
    // Free heroes are left out, and two heroes on one seat would collapse into a single entry.
    // Comparing with a set of five seats therefore also proves that five heroes stand on different
    // cells.
    static std::set<int> seats(const std::vector<Hero>& heroes) {
        std::set<int> s;
        for (const auto& h : heroes)
            if (h->seat) s.insert(h->seat);
        return s;
    }
    // A drop of `dragged` on the target cell, then the completion at the source (a cell, or the list).
    static void dragTo(const engine::Ptr<game::view::embattle::EmbattleGrid>& source, const Hero& dragged,
                       const engine::Ptr<game::view::embattle::EmbattleGrid>& target) {
        auto data = std::make_shared<engine::DragData>();
        // The format tells the target where the hero comes from: "hero_change" is a move between
        // cells, which can swap, and "hero" is an entry from the list, which can replace.
        data->setDataForFormat(source ? "hero_change" : "hero", dragged);
        if (target) {
            engine::DragDropEvent drop(engine::DragDropEvent::DRAG_DROP, data, true, {}, source.get());
            target->dispatchEvent(drop);
        }
        // The drop goes out before the completion, so the source cell learns the outcome after the
        // target has acted. A null target skips the drop and reports it as not accepted, which
        // takes the hero out of the line-up. For a drag from the list no completion is sent.
        if (source) {
            engine::DragDropEvent done(engine::DragDropEvent::DRAG_COMPLETE, data, target != nullptr, {},
                                       source.get());
            source->dispatchEvent(done);
        }
    }
};

TEST_F(Formation, AutoFormationCyclesTheTemplatesStrongestFirstAndKeepsPlacedHeroes) {
    // Stage 2 lends no hero. Five own heroes, the strongest by hp first in the front column.
    auto heroes = roster({{500, 0}, {900, 0}, {700, 0}, {800, 0}, {600, 0}});
    auto dlg = open(2);
    // There are four templates, and the counter picks one by its remainder: runs 0 to 3 give the
    // first four rows, and run 4 gives 4 % 4 = 0, so the last row equals the first.
    const std::set<int> expected[] = {{12, 14, 15, 16, 18},
                                      {11, 13, 14, 15, 16},
                                      {11, 12, 14, 15, 18},
                                      {14, 15, 16, 17, 19},
                                      {12, 14, 15, 16, 18}};
    for (const auto& want : expected) {
        dlg->autoEmbattle();
        settle();
        EXPECT_EQ(seats(heroes), want);
    }
    // Template 0 again: the 900-hp hero takes the first marked cell (seat 12).
    EXPECT_EQ(heroes[1]->seat, 12);

    // The count goes on across openings; a running guide always takes template 0.
    EXPECT_EQ(EmBattleDlg::seat_index, 5);
    dlg->close();
    // The counter stands at 5 here, which without a guide would pick template 1 with seats 11, 13,
    // 14, 15 and 16. Getting template 0 twice in a row shows that the guide overrides the counter.
    com::view::ViewRuntime::guideRunning = [] { return true; };
    dlg = open(2);
    dlg->autoEmbattle();
    settle();
    dlg->autoEmbattle();
    EXPECT_EQ(seats(heroes), expected[0]);
}

TEST_F(Formation, AutoFormationFillsOnlyFreePlacesAndStepsAroundAHelpHero) {
    // Template 1 with two heroes: 1,200 hp at seat 11, 950 at seat 13.
    auto two = roster({{950, 0}, {1200, 0}});
    // Starting the counter at 1 reaches template 1 without a run of template 0 before it. The
    // roster lists the weaker hero first, so the seats follow hp and not the order of ids.
    EmBattleDlg::seat_index = 1;
    auto dlg = open(2);
    dlg->autoEmbattle();
    EXPECT_EQ(two[1]->seat, 11);
    EXPECT_EQ(two[0]->seat, 13);
    dlg->close();

    // Limit 2 (stage progress 6): the two placed weak heroes stay, the stronger free ones do not enter.
    HeroDataMgr::instance()->hash.clear();
    GameMgr::instance()->tollgateID = 6;
    auto mixed = roster({{100, 11}, {200, 12}, {5000, 0}, {6000, 0}});
    EmBattleDlg::seat_index = 0;
    dlg = open(2);
    dlg->autoEmbattle();
    EXPECT_EQ(mixed[2]->seat, 0);
    EXPECT_EQ(mixed[3]->seat, 0);
    // Keeping a placed hero means keeping it in the line-up, not on its seat: seats 11 and 12
    // become 12 and 14, the first two marked cells of template 0.
    EXPECT_EQ(seats(mixed), (std::set<int>{12, 14}));
    dlg->close();

    // Stage 1 lends a hero at seat 12: template 0's first marked cell; the own hero takes seat 14.
    HeroDataMgr::instance()->hash.clear();
    GameMgr::instance()->tollgateID = 1;
    auto one = roster({{300, 11}});
    EmBattleDlg::seat_index = 0;
    dlg = open(1);
    EXPECT_EQ(one[0]->seat, 0) << "own heroes start outside a stage with help heroes";
    ASSERT_TRUE(dlg->list_grid[1]->holdsHelpHero());
    dlg->autoEmbattle();
    // With progress 1 the limit is one hero, yet the own hero still enters beside the lent one, so
    // a help hero does not use up a place.
    EXPECT_EQ(one[0]->seat, 14);
    EXPECT_TRUE(dlg->list_grid[1]->holdsHelpHero());
}

// One dialog goes through the cases in turn, and each step starts from the seats the one before it
// left, so the order of the blocks matters.
TEST_F(Formation, DragAndDropMovesSwapsReplacesAndRefusesAsTheCellsSay) {
    auto h = roster({{500, 11}, {600, 12}, {700, 0}});
    auto dlg = open(2);
    auto& cells = dlg->list_grid;
    ASSERT_EQ(cells[0]->data(), h[0]);

    // Cell to empty cell: moves.
    dragTo(cells[0], h[0], cells[5]);
    EXPECT_EQ(h[0]->seat, 16);
    EXPECT_FALSE(cells[0]->data());
    EXPECT_EQ(cells[5]->data(), h[0]);

    // Cell to occupied cell: swaps both heroes and seats.
    dragTo(cells[5], h[0], cells[1]);
    EXPECT_EQ(h[0]->seat, 12);
    EXPECT_EQ(h[1]->seat, 16);
    EXPECT_EQ(cells[1]->data(), h[0]);
    EXPECT_EQ(cells[5]->data(), h[1]);

    // List to occupied cell: replaces, the old hero goes back to the list.
    dragTo(nullptr, h[2], cells[1]);
    // The third hero came from the list and has no seat to give in exchange, so the replaced hero
    // drops to 0 instead of moving. The number of placed heroes stays the same.
    EXPECT_EQ(h[2]->seat, 12);
    EXPECT_EQ(h[0]->seat, 0);

    // Released outside every cell: the hero leaves the line-up.
    dragTo(cells[5], h[1], nullptr);
    EXPECT_EQ(h[1]->seat, 0);
    EXPECT_FALSE(cells[5]->data());

    // A full line-up (limit 1) refuses a drop from the list on an empty cell.
    GameMgr::instance()->tollgateID = 1;
    dragTo(nullptr, h[0], cells[3]);
    EXPECT_EQ(h[0]->seat, 0);
    EXPECT_EQ(tipText(), "At most 1 heroes");
}

TEST_F(Formation, ADropOnAHelpHeroHandsTheDraggedHeroBack) {
    GameMgr::instance()->tollgateID = 20;
    auto h = roster({{500, 0}});
    auto dlg = open(1);
    auto& cells = dlg->list_grid;
    dragTo(nullptr, h[0], cells[3]);
    ASSERT_EQ(h[0]->seat, 14);
    const auto helper = cells[1]->data();
    // The completion reports the drop as accepted, because dragTo sees a target, although the help
    // hero's cell refuses it. The source cell must still hold its hero afterwards, or the hero
    // would vanish from the board while keeping seat 14.
    dragTo(cells[3], h[0], cells[1]);
    EXPECT_EQ(h[0]->seat, 14);
    EXPECT_EQ(cells[3]->data(), h[0]);
    EXPECT_EQ(cells[1]->data(), helper);
}

TEST_F(Formation, OnlyStatusZeroAcceptsAndEveryOtherAnswerRestoresTheOpeningSeats) {
    auto h = roster({{500, 11}, {600, 0}});
    std::vector<std::string> calls;
    std::vector<Hero> lineUp;
    auto bus = com::view::ViewDispatcher::instance();
    auto onLineUp = engine::EventDispatcher::Listener::of([&](engine::Event& e) {
        if (const auto* l = e.dataAs<std::vector<Hero>>()) lineUp = *l;
    });
    // The dispatcher is shared and outlives the test, while the listener writes to a local vector,
    // so it is removed again before that vector goes.
    bus->addEventListener("60", onLineUp);
    auto dlg = open(2, &calls);
    // A refusal keeps the dialog open and calls neither callback, so the next turn can drag the
    // same hero again. Restoring means the seats at opening: 15 goes back to 0, and seat 11 stays.
    for (int refused : {1, 2, 255}) {
        dragTo(nullptr, h[1], dlg->list_grid[4]);
        ASSERT_EQ(h[1]->seat, 15);
        dlg->onEmbattleStatus(refused);
        EXPECT_EQ(h[1]->seat, 0) << refused;
        EXPECT_EQ(h[0]->seat, 11) << refused;
        EXPECT_TRUE(calls.empty()) << refused;
    }
    dragTo(nullptr, h[1], dlg->list_grid[4]);
    dlg->onEmbattleStatus(0);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(seats(h), (std::set<int>{11, 15}));
    EXPECT_EQ(lineUp.size(), 2u);
    bus->removeEventListener("60", onLineUp);
}

TEST_F(Formation, ARefusedGuidedStartLeavesTheDialogTakingTouches) {
    auto h = roster({{500, 11}});
    auto dlg = open(2, nullptr);
    com::view::ViewRuntime::guideRunning = [] { return true; };
    dlg->setTouchable(false);  // as the guide leaves it after its tap on the start button
    // Status 1 is a refusal, so the dialog stays on screen. If touches were not switched on again,
    // the player could neither start again nor cancel.
    dlg->onEmbattleStatus(1);
    EXPECT_TRUE(dlg->touchable());
    com::view::ViewRuntime::guideRunning = {};
}

TEST_F(Formation, ConfirmWithOnlyAHelpHeroGivesNoHeroAndCancelRestoresTheOwnFormation) {
    GameMgr::instance()->tollgateID = 20;
    auto h = roster({{500, 13}, {600, 17}});
    std::vector<std::string> calls;
    auto dlg = open(1, &calls);
    // Stage 1 lends a hero, so the opening takes both own heroes off their seats. The board then
    // holds just the help hero, which does not count when the start is confirmed.
    EXPECT_EQ(seats(h), std::set<int>{});
    engine::Event press(engine::Event::TRIGGERED);
    dlg->onOkBtn(press);
    EXPECT_EQ(tipText(), "No hero");
    dragTo(nullptr, h[0], dlg->list_grid[0]);
    // At this moment the first hero is on seat 11 and the second on 0. Cancel must bring back 13
    // and 17, the seats from before the opening cleared them, and not the cleared state.
    dlg->oncancelBtn(press);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(h[0]->seat, 13);
    EXPECT_EQ(h[1]->seat, 17);
}

// An arena fight has no stage: no title, no stamina cost, no best-clear videos, and the opponent's
// power; the line-up is arranged as before a stage fight, and the close calls the cancel.
TEST_F(Formation, AnArenaFightShowsTheOpponentsPowerWithoutTheStagesParts) {
    auto pvp = game::managers::ZRPvpInfoManager::instance();
    auto rival = std::make_shared<game::net::data::vo::ColiseumRankInfo>();
    rival->power = 4321;
    pvp->enemy_info = rival;
    auto h = roster({{950, 0}, {1200, 0}});
    std::vector<std::string> calls;
    auto dlg = open(0, &calls);
    // The dialog has read the rival's power while opening. The shared manager is emptied before
    // the first assertion that could end the test, so the rival does not reach later tests.
    pvp->enemy_info.reset();
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->view_title->visible());
    EXPECT_FALSE(dlg->view_rank->visible());
    EXPECT_EQ(dlg->figthView->txt_tired->text(), "");
    EXPECT_EQ(dlg->figthView->txt_power1->text(), "4321");
    dlg->autoEmbattle();
    EXPECT_EQ(h[1]->seat, 12);
    EXPECT_EQ(h[0]->seat, 14);
    engine::Event press(engine::Event::TRIGGERED);
    dlg->oncancelBtn(press);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
}

TEST_F(Formation, GuideKeysGiveTheirControlsAndAdvanceOnTheFormationsEvents) {
    auto h = roster({{500, 12}, {600, 0}});
    int advanced = 0;
    com::view::ViewRuntime::guideGotoNext = [&advanced] { ++advanced; };
    auto dlg = open(2);
    // The keys are read as text: the first names the automatic formation button, the second gives
    // a cell by the number after the comma, here 5, and an unknown key yields null instead of some
    // default control.
    EXPECT_EQ(dlg->getGuideDisplay("自动布阵按钮"), dlg->figthView->auto__Scale9Button);
    EXPECT_EQ(dlg->getGuideDisplay("布阵,5-8"), dlg->list_grid[5]);
    EXPECT_EQ(dlg->getGuideDisplay("无此键"), nullptr);
    // "0-1": a placeholder over cells 0 and 1; the next change moves cell 1's hero to cell 0.
    auto area = dlg->getGuideDisplay("布阵,0-1");
    ASSERT_TRUE(area);
    // Cells 0 and 1 lie one below the other, so an area over both is two cells high.
    EXPECT_EQ(area->height(), 2 * game::view::embattle::EmbattleGrid::HEIGHT);
    com::view::ViewDispatcher::dispatch("62");
    frames(1);
    EXPECT_EQ(h[0]->seat, 11);
    EXPECT_FALSE(dlg->list_grid[1]->data());
    EXPECT_EQ(advanced, 1);
    // Cell 5 was handed to the guide by the earlier key, and that request is used up by the first
    // tap: the counter goes from 1 to 2 and stays there when the same tap comes again.
    com::view::ViewDispatcher::dispatch("61", std::string("5"));
    frames(1);
    EXPECT_EQ(advanced, 2) << "the tap on the guided cell advances once";
    com::view::ViewDispatcher::dispatch("61", std::string("5"));
    frames(1);
    EXPECT_EQ(advanced, 2);
    // The hook captures a local counter by reference, and the fixture's tear-down does not clear
    // this one.
    com::view::ViewRuntime::guideGotoNext = {};
}

TEST_F(Formation, OrderViewInterleavesTheSidesSeatBySeatWithHelpHeroesLast) {
    auto h = roster({{500, 11}, {600, 13}});
    auto heroes = HeroDataMgr::instance();
    auto row = game::data::HeroData::hero.getValue(game::data::HeroData::hero.keys().front());
    for (int seat : {21, 22, 23}) {
        auto e = row->cloneAs<game::data::HeroData>();
        e->id = e->seat = seat;
        e->team = 2;
        heroes->battleHeros.put(seat, e);
    }
    // The numbering takes no arguments and reads the shared managers: own heroes from the hash,
    // opponents from the battle heroes, and the help hero on seat 12 from this stage.
    GameMgr::instance()->tollgateData = game::data::TollgateData::hash.getValue(1);
    std::vector<int> order;
    for (const auto& u : game::view::embattle::EmBattleIndexView::numberingOrder()) order.push_back(u->seat);
    // Place 1 gives 11 and 21. At place 2 the own side has just the help hero, so 22 stands alone.
    // Place 3 gives 13 and 23, and the help hero 12 closes the list.
    EXPECT_EQ(order, (std::vector<int>{11, 21, 22, 13, 23, 12}));
    heroes->battleHeros.clear();
}

TEST_F(Formation, SweepRevealsOneRunEveryHalfSecondAndStopsWhenClosed) {
    auto answer = std::make_shared<game::net::data::s::SSweep>();
    const auto types = game::data::Goods::goods.keys();
    for (int nth = 1; nth <= 3; ++nth) {
        auto run = std::make_shared<game::net::data::vo::sweepResultVOS>();
        run->nth = nth;
        // An unknown type gets no tile; six tiles take two pages of five.
        for (int i = 0; i < 6; ++i) run->sweepResult.push_back(types.front());
        run->sweepResult.push_back(999999);
        answer->sweepResult.push_back(run);
    }
    auto stage = game::data::MainLineData::getPoint(1);
    // An any_cast needs the exact stored type, so the answer is converted to the base pointer
    // before it is stored; a pointer to SSweep would not match a cast to the base.
    std::map<std::string, std::any> param{{"data", stage},
                                          {"sweep", std::shared_ptr<com::net::DataBase>(answer)}};
    auto dlg = com::dialog::DialogMgr::instance()->open<game::view::sweep::SweepDia>(param);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->shownRuns().empty());
    advance(0.55);
    ASSERT_EQ(dlg->shownRuns().size(), 1u);
    // The list creates its item views during validation, so it is validated by hand before a
    // renderer is asked for.
    dlg->list_CarryOut->validate();
    auto view =
        std::dynamic_pointer_cast<game::view::sweep::SweepCarryOutView>(dlg->list_CarryOut->rendererAt(0));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->text_round->text(), "Run 1");
    EXPECT_EQ(view->text_chip->text(), std::to_string(stage->tollgateData()->gold));
    auto& items = *view->list_results;
    EXPECT_EQ(items.dataProvider()->size(), 6u);
    items.validate();
    ASSERT_EQ(items.horizontalPageCount(), 2);
    items.scrollToPage(1, 0);
    items.validate();
    auto sixth = items.rendererAt(5);
    ASSERT_TRUE(sixth);
    // The sixth tile is the first on the second page. Subtracting the scroll position gives its
    // place in the visible window, which must lie fully inside the list's width.
    const float x = sixth->x() - items.horizontalScrollPosition();
    EXPECT_GE(x, 0);
    EXPECT_LE(x + sixth->width(), items.width());
    advance(0.5);
    EXPECT_EQ(dlg->shownRuns().size(), 2u);
    dlg->close();
    // One of the three runs is still waiting. Two more seconds would be ample at half a second per
    // run, so a count of 2 proves that closing stopped the timer.
    advance(2);
    EXPECT_EQ(dlg->shownRuns().size(), 2u);
}

}  // namespace
