/*
 * Checks what surrounds a fight: when the driver takes actions and ends, what the win and defeat
 * dialogs show and where their buttons lead, how the HUD follows the units, and how arena refusals
 * are answered. Much of the state lives in singletons and statics, such as the game type, the
 * current battle record and the pending loot, so a test sets what it depends on before it opens a
 * dialog or starts a driver, and often puts it back at the end. The fixture replaces the message
 * hooks with recorders, so a way to the town or into a stage is noted and not carried out. Delays
 * are tested by moving the clock with `advance`, in seconds, to just before or just after a step
 * is due.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/Facade.h"
#include "client/com/mvc/Notification.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/data/TestBundle.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/VipData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/fight/BattleDriver.h"
#include "client/game/fight/DropHPNumber.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/AttackCommand.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/manager/CommandSet.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/s/SArena_RivalFightInfo.h"
#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/scene/ArenaBattleLoader.h"
#include "client/game/scene/BattleLoader.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/scene/StartupScene.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/battle/BattleUI.h"
#include "client/game/view/gameover/LostRender.h"
#include "client/game/view/gameover/LostView.h"
#include "client/game/view/gameover/ResultView.h"
#include "client/game/view/gameover/WinView.h"
#include "client/game/view/task/TaskDialog.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/SpriterClip.h"
#include "client/support/ClientStage.h"
#include "client/support/ShownTip.h"

namespace {

using game::managers::GameMgr;
using game::net::message::GameMessage;

// The captions that the tests compare with. Return_to_town holds three captions in one value,
// parted by bars; a win of game type 0 shows the first, "To the map". The value of codeError ends
// in a space because the code is put right behind it, as in "Failed 127".
const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="Battles_back" value="Fight again"/>
  <item id="Return_to_town" value="To the map|To the dungeons|To the arena"/>
  <item id="battle_win_title" value="Victory"/>
  <item id="battle_win_gold" value="Gold"/>
  <item id="serverFull" value="The server is full"/>
  <item id="arenaNumBuy" value="No fights left"/>
  <item id="JieBangNoenough" value="Out of reach"/>
  <item id="No_Challenge_yourself" value="Not yourself"/>
  <item id="codeError" value="Failed "/>
</langue>)";

// The demo tables, the dialog manager on a panel layer, and the stage entry's steps recorded.
class Routing : public clienttest::ClientStage<> {
protected:
    Routing() : ClientStage(kPack) {}
    static void SetUpTestSuite() {
        ASSERT_TRUE(testdata::decodeFile(std::filesystem::path(GAME_BINARY_DIR) /
                                         "assets/data/data_google_en_2_0_9.dat"))
            << "demo bundle not built";
    }
    void SetUp() override {
        ClientStage::SetUp();
        // Kept for TearDown. The hooks are then emptied before the two recorders go in, so none
        // that an earlier test installed can run here.
        saved = GameMessage::hooks;
        GameMessage::hooks = {};
        GameMessage::hooks.gotoCity = [this] { ++toTown; };
        GameMessage::hooks.loadBattle = [this](std::int32_t id, int) { loaded.push_back(id); };
        GameMessage::cur_sceneClass.reset();
        com::dialog::DialogMgr::registerDialog<game::view::gameover::WinView>("WinView");
    }
    void TearDown() override {
        // The recorders capture this fixture, which is destroyed after the test, so they must not
        // stay in the static hooks.
        GameMessage::hooks = saved;
        ClientStage::TearDown();
    }
    GameMessage::Hooks saved;
    int toTown = 0;
    std::vector<std::int32_t> loaded;
};

TEST_F(Routing, RetryEntersTheStageAgainOrGoesBackToTheMapWhenStaminaIsShort) {
    auto gm = GameMgr::instance();
    game::fight::BattleDriver::point = 1;  // stage 1 costs 4 stamina
    struct Case {
        int gameType, tired;
        int town;
        std::size_t loads;
    };
    // The first case has stamina for the cost of 4 and loads the stage once. With 2 the way leads
    // to the town instead, for game type 0 as for 1. Type 2 does neither, even with no stamina at
    // all.
    for (const Case& c : {Case{0, 100, 0, 1}, Case{0, 2, 1, 0}, Case{1, 2, 1, 0}, Case{2, 0, 0, 0}}) {
        toTown = 0;
        loaded.clear();
        gm->game_type = c.gameType;
        gm->tired = c.tired;
        game::fight::BattleDriver::resultCallback();
        EXPECT_EQ(toTown, c.town) << "type " << c.gameType << " stamina " << c.tired;
        EXPECT_EQ(loaded.size(), c.loads) << "type " << c.gameType << " stamina " << c.tired;
    }
}

TEST_F(Routing, WarPassEndsAtOnceWithThePoseAndNoActionPlayed) {
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->isGameover = false;
    auto record = std::make_shared<game::net::data::s::SBattle>();
    record->success = 1;
    game::fight::BattleDriver::sBattle = record;
    auto a = std::make_shared<game::net::data::vo::BattleVo>();
    a->sponsor = 11;
    auto set = game::manager::CommandSet::instance();
    set->init({a, nullptr});
    std::vector<bool> results;
    // A list and not a flag, so that it shows the outcome, that it was reported once, and that
    // nothing was reported before the pose.
    game::fight::BattleDriver::onFinished = [&](bool won) { results.push_back(won); };
    // A static switch, turned on just around the start, so that later tests play their actions
    // again.
    game::common::Config::isWarPass = true;
    auto driver = std::make_shared<game::fight::BattleDriver>(nullptr);
    driver->starup(1);
    game::common::Config::isWarPass = false;
    EXPECT_TRUE(gm->isGameover);
    EXPECT_EQ(set->position(), 0u);  // nothing taken
    EXPECT_TRUE(results.empty());    // the victory pose first
    // The record's success of 1 is reported as a win once the pose is over, which 0.9 s covers.
    advance(0.9);
    EXPECT_EQ(results, std::vector<bool>{true});
    game::fight::BattleDriver::onFinished = nullptr;
    game::fight::BattleDriver::sBattle = nullptr;
}

// A unit whose look has no clip (no art at all here) still strikes, lands its hit and finishes.
TEST_F(Routing, ACommandWhoseClipIsMissingStillLandsAndEnds) {
    auto registry = game::manager::BattleHeroMgr::instance();
    // Units left by an earlier test must not share the field with the two made here.
    registry->dispose();
    auto unit = [&](int seat, int team) {
        auto d = std::make_shared<game::data::HeroData>();
        d->id = d->seat = seat;
        d->team = team;
        d->show = 999;  // no such look
        d->hp = d->currenthp = 100;
        return registry->createHero(d, true);
    };
    auto actor = unit(11, 1), target = unit(21, 2);
    auto a = std::make_shared<game::net::data::vo::BattleVo>();
    a->sponsor = 11;
    auto t = std::make_shared<game::net::data::vo::BattleTarget>();
    t->id = 21;
    t->hp = 40;
    a->targets.push_back(t);
    // Holds the reported pointers, so the comparison below proves that the very action given was
    // reported, and just once.
    std::vector<const game::net::data::vo::BattleVo*> landed;
    actor->onNextOne.add(
        [&](game::hero::Hero&, const game::net::data::vo::BattleVo* v) { landed.push_back(v); });
    actor->command()->addCommand(std::make_shared<game::hero::command::AttackCommand>(actor, a));
    advance(2);
    EXPECT_EQ(landed, std::vector<const game::net::data::vo::BattleVo*>{a.get()});
    // The record carries the HP that is left, not the damage: the unit goes from 100 to 40, not to
    // 60.
    EXPECT_EQ(target->data->currenthp, 40);
    EXPECT_FALSE(actor->command()->busy());
    EXPECT_FALSE(target->command()->busy());  // its hurt ended too
    registry->dispose();
}

// A command that never ends: it keeps its unit busy.
struct Hold final : game::hero::command::Command {
    void execute() override {}
    std::string name() const override { return "Hold"; }
};

// The driver takes the next action at the first hit the acting unit lands after the current action was
// taken, whichever action that hit belongs to, and exactly one action per such hit.
TEST_F(Routing, TheNextActionIsTakenAtTheActorsFirstHitEvenALateOneOfAnEarlierAction) {
    using game::net::data::vo::BattleVo;
    auto registry = game::manager::BattleHeroMgr::instance();
    registry->dispose();
    auto unit = [&](int seat, int team) {
        auto d = std::make_shared<game::data::HeroData>();
        d->id = d->seat = seat;
        d->team = team;
        d->show = 999;
        d->hp = d->currenthp = 100;
        auto u = registry->createHero(d, true);
        registry->put(seat, u);
        return u;
    };
    auto a = unit(11, 1), b = unit(12, 1);
    unit(21, 2);
    auto act = [](int sponsor) {
        auto v = std::make_shared<BattleVo>();
        v->sponsor = sponsor;
        auto t = std::make_shared<game::net::data::vo::BattleTarget>();
        t->id = 21;
        t->hp = 90;
        v->targets.push_back(t);
        return v;
    };
    auto first = act(11), second = act(11), third = act(12);
    auto set = game::manager::CommandSet::instance();
    set->init({first, second, third, nullptr});
    GameMgr::instance()->isGameover = false;
    int ends = 0;
    game::fight::BattleDriver::onFinished = [&](bool) { ++ends; };
    auto driver = std::make_shared<game::fight::BattleDriver>(nullptr);
    driver->starup(1);
    // The driver takes the first action as it starts, before any hit has been reported.
    EXPECT_EQ(set->position(), 1u);
    // The hits are reported by hand and no time passes between them, so the order is fixed and
    // does not hang on any clip.
    a->onNextOne.dispatch(*a, first.get());
    EXPECT_EQ(set->position(), 2u) << "the first hit of the first action takes the second";
    a->onNextOne.dispatch(*a, first.get());
    EXPECT_EQ(set->position(), 3u) << "a late hit of the first action takes the third";
    a->onNextOne.dispatch(*a, second.get());
    EXPECT_EQ(set->position(), 3u) << "the third action's actor is another unit";
    // The first of these hits leads past the third action to the end marker. The second finds
    // nothing more to take and must not end the fight again, so `ends` is 1 once the closing delay
    // is over.
    b->onNextOne.dispatch(*b, third.get());
    b->onNextOne.dispatch(*b, third.get());
    advance(1.1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(GameMgr::instance()->isGameover);

    // An actor still busy with earlier commands is waited for, however long they take.
    registry->dispose();
    a = unit(11, 1);
    unit(12, 1);
    unit(21, 2);
    // Queued before the driver starts, so the unit is busy when its action is taken and that
    // action has to wait behind a command that never ends.
    a->command()->addCommand(std::make_shared<Hold>());
    // A short step lets the queue begin; the check after it makes sure that the unit really is
    // busy, since otherwise the long wait would prove nothing.
    advance(0.1);
    ASSERT_TRUE(a->command()->busy());
    set->init({act(11), act(12), nullptr});
    GameMgr::instance()->isGameover = false;
    driver = std::make_shared<game::fight::BattleDriver>(nullptr);
    driver->starup(1);
    // Twice the watchdog's time goes by while the unit is busy, and the position is still 1: the
    // watchdog does not skip an action that waits behind earlier commands.
    advance(game::fight::BattleDriver::kWatchdogSeconds * 2);
    EXPECT_EQ(set->position(), 1u);
    // This fight cannot end by itself, so the driver is disposed of by hand before its callback
    // and its units go.
    driver->dispose();
    game::fight::BattleDriver::onFinished = nullptr;
    registry->dispose();
}

TEST_F(Routing, ReturnGoesToTheRememberedPathElseByWhereTheBattleCameFrom) {
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    game::view::gameover::ResultView::returnBack();
    EXPECT_EQ(toTown, 1);
    // The counter is not reset between the two calls, so the expected 2 means one more way to the
    // town.
    gm->game_type = 2;
    game::view::gameover::ResultView::returnBack();
    EXPECT_EQ(toTown, 2);
}

TEST_F(Routing, WinDialogShowsItsButtonsLaterAndADisposedOneRunsNothing) {
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->battle_type = 0;
    game::fight::BattleDriver::sBattle = nullptr;  // no stars
    game::view::gameover::WinView::rewardData.clear();
    auto dialogs = com::dialog::DialogMgr::instance();
    // The number handed over is the stage. Here it is 1; the defeat tests pass 2 and see stage 2
    // loaded, and an arena fight, which has no stage, passes 0.
    auto win = std::dynamic_pointer_cast<game::view::gameover::WinView>(dialogs->openByName("WinView", 1));
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->return_Scale9Button->visible());
    // With neither stars nor loot the buttons are there after 2.6 s. With loot they come later, at
    // 3.0 s after the hero rows.
    advance(2.6);
    EXPECT_TRUE(win->return_Scale9Button->visible());
    EXPECT_EQ(win->return_Scale9Button->text(), "To the map");
    dialogs->closeAllDialog();
    auto second = std::dynamic_pointer_cast<game::view::gameover::WinView>(dialogs->openByName("WinView", 1));
    ASSERT_TRUE(second);
    // Disposed of while its delayed steps are still pending, unlike the first dialog, which had
    // shown its buttons before it was closed.
    second->dispose();
    advance(3.5);  // its delayed button step must not reach the disposed dialog
    EXPECT_TRUE(second->isDisposed());
}

// More loot than the row shows: the last tile is a drag away, inside the loot's view.
TEST_F(Routing, WinLootOfSixItemsScrollsToTheLast) {
    using game::view::gameover::WinView;
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->battle_type = 0;
    game::fight::BattleDriver::sBattle = nullptr;
    // The same item six times: what it is does not matter, only that six tiles are wider than the
    // row.
    WinView::rewardData.assign(6, game::data::Goods::goods.values().front());
    auto dialogs = com::dialog::DialogMgr::instance();
    auto win = std::dynamic_pointer_cast<WinView>(dialogs->openByName("WinView", 1));
    ASSERT_TRUE(win);
    advance(2.6);
    auto& loot = *win->list_goods;
    ASSERT_TRUE(loot.dataProvider());
    // Lays the list out at once, so that the scroll range read next belongs to the six tiles. The
    // same is needed after scrolling, before the last tile is asked for.
    loot.validate();
    ASSERT_GT(loot.maxHorizontalScrollPosition(), 0);
    loot.scrollToIndex(5);
    loot.validate();
    auto last = loot.rendererAt(5);
    ASSERT_TRUE(last);
    // The tile's place less the scroll position is its place in the view. Its right edge may pass
    // the view's by half a pixel for rounding, and its left edge may not lie before the start.
    EXPECT_LE(last->x() + last->width() - loot.horizontalScrollPosition(), loot.width() + 0.5f);
    EXPECT_GE(last->x() - loot.horizontalScrollPosition(), 0);
    dialogs->closeAllDialog();
    WinView::rewardData.clear();
}

TEST_F(Routing, AWinShowsWhatWaitedForItAndOffersTheTaskFinishedInTheFight) {
    using game::net::message::TaskDataMgr;
    using game::net::message::TaskMessage;
    using game::view::gameover::WinView;
    com::dialog::DialogMgr::registerDialog<game::view::task::TaskDialog>("TaskDialog");
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->battle_type = 0;
    auto record = std::make_shared<game::net::data::s::SBattle>();
    record->success = 1;
    game::fight::BattleDriver::sBattle = record;
    WinView::rewardData.clear();
    // Kept during the fight: a notice code, a reached achievement, a task completed away from the town.
    WinView::code = 1003;
    auto reached = std::make_shared<game::net::data::vo::AttainInfo>();
    reached->id = 1;
    game::view::gameover::WinView::achievementData = reached;
    auto done = std::make_shared<game::data::TaskData>();
    done->TaskId = 77;
    done->state = 1;
    TaskDataMgr::instance()->hash.put(77, done);
    // Says that a finished task is waiting to be offered. It has to be cleared once the task
    // dialog has opened, or the same task would be offered again.
    TaskMessage::_isOverTips = true;

    auto dialogs = com::dialog::DialogMgr::instance();
    auto win = std::dynamic_pointer_cast<WinView>(dialogs->openByName("WinView", 1));
    ASSERT_TRUE(win);
    auto message = dialogs->getDlg(com::dialog::DialogMgr::DialogClass::of<game::dialog::MsgDialog>());
    ASSERT_TRUE(message && message->parent());
    // Code 1003 comes out as the pack's serverFull text. The code is then set back to 0, so the
    // next win does not show the notice again.
    EXPECT_EQ(std::static_pointer_cast<game::dialog::MsgDialog>(message)->text(), "The server is full");
    EXPECT_EQ(WinView::code, 0);
    // The achievement's tip hangs on the stage itself and is found there by its name, not among
    // the dialog's children.
    EXPECT_TRUE(clienttest::stageApp().stage().getChildByName("TipAchievement"));
    EXPECT_FALSE(dialogs->isShow<game::view::task::TaskDialog>());  // not before the buttons
    advance(2.6);
    EXPECT_TRUE(win->return_Scale9Button->visible());
    EXPECT_TRUE(dialogs->isShow<game::view::task::TaskDialog>());
    EXPECT_FALSE(TaskMessage::_isOverTips);
    dialogs->closeAllDialog();
    // The task table is shared, so the made-up task must not reach a later test.
    TaskDataMgr::instance()->hash.remove(77);
    game::view::gameover::WinView::achievementData.reset();
    game::fight::BattleDriver::sBattle = nullptr;
}

TEST_F(Routing, TheReturnButtonClosesTheResultDialogOnEveryPath) {
    using game::view::gameover::LostView;
    using game::view::gameover::WinView;
    com::dialog::DialogMgr::registerDialog<LostView>("LostView");
    com::dialog::DialogMgr::registerDialog<game::view::arena::ArenaDialog>("ArenaDialog");
    auto dialogs = com::dialog::DialogMgr::instance();
    auto gm = GameMgr::instance();
    game::fight::BattleDriver::sBattle = nullptr;
    WinView::rewardData.clear();
    for (int type : {0, 1, 2}) {
        gm->game_type = type;
        // Game type 2 is paired with battle type 3, an arena fight, and is opened with stage 0;
        // the other two types open stage 1.
        gm->battle_type = type == 2 ? 3 : 0;
        for (const char* name : {"LostView", "WinView"}) {
            auto result = std::dynamic_pointer_cast<game::view::gameover::ResultView>(
                dialogs->openByName(name, type == 2 ? 0 : 1));
            ASSERT_TRUE(result);
            // Calls the button's handler directly, so the test does not have to wait for the
            // delayed buttons of the win dialog.
            result->onReturn();
            // The manager must no longer return the dialog at all; a dialog that was merely hidden
            // would come back when the arena above it closes.
            EXPECT_FALSE(dialogs->getDlg(com::dialog::DialogMgr::classByName(name)))
                << name << " after game type " << type;
            // The arena opens over where the dialog was; closing it shows nothing old again.
            dialogs->closeDialog(com::dialog::DialogMgr::DialogClass::of<game::view::arena::ArenaDialog>());
            EXPECT_FALSE(dialogs->isShow<LostView>());
            dialogs->closeAllDialog();
        }
    }
}

TEST_F(Routing, WhileTheGuideRunsTheWinDialogShowsItsButtonsAtOnceAndAnswersItsKeys) {
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->battle_type = 0;
    game::fight::BattleDriver::sBattle = nullptr;
    game::view::gameover::WinView::rewardData.clear();
    // The callback is static, so the old one is kept and put back at the end; otherwise every
    // later dialog would believe that the guide is running.
    const auto running = com::view::ViewRuntime::guideRunning;
    com::view::ViewRuntime::guideRunning = [] { return true; };
    auto dialogs = com::dialog::DialogMgr::instance();
    auto win = std::dynamic_pointer_cast<game::view::gameover::WinView>(dialogs->openByName("WinView", 1));
    ASSERT_TRUE(win);
    // A tenth of a second is enough here, where the win dialog otherwise takes about two and a
    // half.
    advance(0.1);
    EXPECT_TRUE(win->return_Scale9Button->visible());
    // The first key means "return button", the second is arbitrary. Both give the same button, so
    // the guide gets a target whatever it asks for.
    for (const char* key : {"返回按钮", "anything"})
        EXPECT_EQ(win->getGuideDisplay(key), win->return_Scale9Button);
    // The key means "go to the main city". The dialog stays usable afterwards, as the next key
    // shows.
    win->executeGuideDuz("跳转主城");
    EXPECT_EQ(toTown, 1);
    // The key means "world map"; it ends in the same town hook, which is why the counter goes to
    // 2.
    win->executeGuideDuz("世界地图");  // closes the dialogs on the way to the chapter map
    EXPECT_EQ(toTown, 2);
    EXPECT_FALSE(dialogs->isShow<game::view::gameover::WinView>());
    com::view::ViewRuntime::guideRunning = running;
}

}  // namespace

namespace {

// A roster of `inLineUp` heroes of quality 1 in the line-up and `outside` heroes without a seat, each
// wearing one item of that limit level and strengthening.
void roster(int inLineUp, int outside, int limitLevel, int level) {
    auto heroes = game::managers::HeroDataMgr::instance();
    // Both tables are shared by the whole process. Heroes or items left from an earlier roster
    // would count in the hints and in the dialog's rows.
    heroes->hash.clear();
    game::data::WidgetData::hash.clear();
    for (int i = 0; i < inLineUp + outside; ++i) {
        auto h = std::make_shared<game::data::HeroData>();
        h->id = 100 + i;
        // Seats run from 11, and 0 means no place in the line-up: with two inside and one outside
        // the seats are 11, 12 and 0.
        h->seat = i < inLineUp ? 11 + i : 0;
        h->quality = 1;
        auto w = std::make_shared<game::data::WidgetData>();
        w->id = 500 + i;
        w->limitLevel = limitLevel;
        w->level = level;
        game::data::WidgetData::hash.put(w->id, w);
        // itemSeat gives a reference, so this writes the item's id into the hero's slot 1. The
        // hero holds just the id; the item itself is in the widget table, where it was put above.
        h->itemSeat(1) = w->id;
        heroes->hash.put(h->id, h);
    }
}

TEST_F(Routing, LoseHintsAreTheFirstTwoThatHoldFilledUpWithTheVideos) {
    auto row = game::data::MainLineData::getPoint(2);
    ASSERT_TRUE(row);
    // A copy of the shared table row. Each case overwrites its three limits, and the whole row is
    // written back after the loop.
    const auto saved = *row;
    GameMgr::instance()->tollgateID = 11;  // three seats open
    struct Case {
        int inLineUp, equip, strengthen, quality;
        std::vector<int> hints;
    };
    // Hints come in rising order, two at most. Case one meets every limit and all three seats are
    // taken, so only the videos, 6, are left. Case two has a free seat (0) and items of level 10
    // under a limit of 99 (1); strengthening is short as well, but two hints are already found.
    // Case three has quality 1 under 9 (3), filled up with 6. Case four has strengthening 2 under
    // 99 (2) and the quality (3).
    for (const Case& c : {Case{3, 0, 0, 0, {6}}, Case{2, 99, 99, 0, {0, 1}}, Case{3, 0, 0, 9, {3, 6}},
                          Case{3, 0, 99, 9, {2, 3}}}) {
        roster(c.inLineUp, 0, 10, 2);
        row->guide_equip = c.equip;
        row->guide_strengthen = c.strengthen;
        row->guide_quality = c.quality;
        EXPECT_EQ(game::view::gameover::LostView::hintTypes(2), c.hints) << c.inLineUp << " " << c.equip;
    }
    *row = saved;
    // An arena fight has no stage row and no hints.
    EXPECT_TRUE(game::view::gameover::LostView::hintTypes(0).empty());
}

// After an arena fight the body stays empty: no hint rows and no text of its own; the failure clip stands
// at x 20, and every caption keeps clear of its button's ends.
TEST_F(Routing, TheArenaDefeatShowsNoHintsAndItsCaptionsStayInsideTheirButtons) {
    using game::view::gameover::LostView;
    com::dialog::DialogMgr::registerDialog<LostView>("LostView");
    auto gm = GameMgr::instance();
    // Battle type 3 alone makes it an arena fight; the loop runs through the game types to show
    // that they change nothing here.
    gm->battle_type = 3;
    auto dialogs = com::dialog::DialogMgr::instance();
    for (int type : {0, 1, 2}) {
        gm->game_type = type;
        auto lost = std::dynamic_pointer_cast<LostView>(dialogs->openByName("LostView", 0));
        ASSERT_TRUE(lost);
        EXPECT_TRUE(lost->rows.empty());
        EXPECT_EQ(lost->list_view->dataProvider()->size(), 0u);
        int clips = 0;
        for (int i = 0; i < lost->numChildren(); ++i) {
            auto child = lost->getChildAt(i);
            // The title is the one visible text allowed directly in the dialog; any other would be
            // text in the empty body. Button captions are not met here, since only direct children
            // are visited.
            if (auto text = std::dynamic_pointer_cast<engine::TextField>(child); text && text->visible()) {
                EXPECT_EQ(text.get(), lost->titleTxt.get()) << "a text in the body: " << text->text();
            }
            // The clips are counted as well as placed: a missing clip would otherwise pass,
            // because the check of its x would never run.
            if (auto clip = std::dynamic_pointer_cast<spriter::SpriterClip>(child)) {
                ++clips;
                EXPECT_FLOAT_EQ(clip->x(), 20);
            }
        }
        EXPECT_EQ(clips, 1);
        // An arena fight is not fought again: the return button stands alone in the middle.
        EXPECT_FALSE(lost->replay_Scale9Button->visible());
        const auto& back = lost->return_Scale9Button;
        // Half the title's width is taken as the middle of the dialog, and the button's own centre
        // has to lie there.
        EXPECT_FLOAT_EQ(back->x() + back->width() / 2, lost->titleTxt->width() / 2);
        for (const auto& b : {lost->replay_Scale9Button, lost->return_Scale9Button}) {
            const auto& field = b->textField();
            ASSERT_TRUE(field);
            // Checks the drawn ink and not the field's box, line by line. The ink is measured from
            // the field, so the field's x is added. In a button 100 wide the ink must stay between
            // 8 and 92.
            for (const auto& line : field->layout().lines) {
                EXPECT_GE(field->x() + line.inkLeft, 8) << field->text();
                EXPECT_LE(field->x() + line.inkRight, b->width() - 8) << field->text();
            }
        }
        dialogs->closeAllDialog();
    }
    gm->battle_type = 0;
    gm->game_type = 0;
}

TEST_F(Routing, LoseDialogRowsGoWhereTheyHelp) {
    com::dialog::DialogMgr::registerDialog<game::view::gameover::LostView>("LostView");
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->battle_type = 0;
    gm->tollgateID = 11;
    gm->tired = 100;
    // Two of the three open seats are taken and one hero has no seat. That makes hint 0 the first
    // row and gives the row somebody to offer for the free place.
    roster(2, 1, 10, 2);
    auto dialogs = com::dialog::DialogMgr::instance();
    auto lost = std::dynamic_pointer_cast<game::view::gameover::LostView>(dialogs->openByName("LostView", 2));
    ASSERT_TRUE(lost);
    ASSERT_EQ(lost->rows.size(), 2u);
    EXPECT_EQ(lost->rows[0]->type(), 0);
    // The rows are the list's, one under the other, 15 apart.
    for (std::size_t i = 0; i < lost->rows.size(); ++i) {
        EXPECT_EQ(lost->rows[i]->owner(), lost->list_view.get());
        // A row is 126 high with 15 below it, so the second one starts at 141.
        EXPECT_FLOAT_EQ(lost->rows[i]->y(), static_cast<float>(i) * (126 + 15));
    }
    EXPECT_TRUE(lost->replay_Scale9Button->visible());
    // A hero waits outside the line-up: the same stage again.
    lost->rows[0]->go();
    EXPECT_EQ(loaded, std::vector<std::int32_t>{2});
    // The videos row keeps the unfolded panel for the formation, then enters the stage.
    auto videos = std::make_shared<game::view::gameover::LostRender>();
    // Type 6 is the videos hint, here for stage 2. The row is made by itself, so the check does
    // not depend on which hints the dialog chose.
    videos->setData(6, 2);
    videos->go();
    // One entry from the first row and one from this one; the list is not cleared in between.
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(game::utils::LocalShareManager::getInstance()->get("beast_battle").asInt(), 1);
    dialogs->closeAllDialog();
    // After an arena fight: no replay, no hints.
    gm->battle_type = 3;
    lost = std::dynamic_pointer_cast<game::view::gameover::LostView>(dialogs->openByName("LostView", 0));
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->replay_Scale9Button->visible());
    EXPECT_TRUE(lost->rows.empty());
    dialogs->closeAllDialog();
}

}  // namespace

namespace {

TEST(WinStars, ASingleStarTakesTheRightPlace) {
    using Star = game::view::gameover::WinView::Star;
    using game::view::gameover::WinView;
    EXPECT_TRUE(WinView::starsOf(0).empty());
    // The value is a code and not a number of stars: 4 and 1 both mean one star, which takes place
    // 2 with its picture. 5 gives two stars, at places 0 and 1 with place 2 left empty, and 7
    // fills all three.
    EXPECT_EQ(WinView::starsOf(4), (std::vector<Star>{{2, "star_3"}}));
    EXPECT_EQ(WinView::starsOf(1), (std::vector<Star>{{2, "star_3"}}));
    EXPECT_EQ(WinView::starsOf(5), (std::vector<Star>{{0, "star_1"}, {1, "star_2"}}));
    EXPECT_EQ(WinView::starsOf(7), (std::vector<Star>{{0, "star_1"}, {1, "star_2"}, {2, "star_3"}}));
}

TEST_F(Routing, WinDialogPlaysTheStarsThenTheHeroRowsTheLootAndTheButtons) {
    using game::view::gameover::WinView;
    auto gm = GameMgr::instance();
    gm->game_type = 0;
    gm->battle_type = 0;
    roster(1, 0, 1, 0);
    auto hero = game::managers::HeroDataMgr::instance()->hash.getValue(100);
    hero->level = 2;  // the record's level, applied at intake
    auto record = std::make_shared<game::net::data::s::SBattle>();
    record->success = 1;
    record->star = 2;
    auto up = std::make_shared<game::net::data::vo::UpgradeVo>();
    // The upgrade names the hero by its seat, 11, and not by its id, 100. The levels kept from
    // before the fight go by seat too.
    up->id = 11;
    up->level = 2;
    up->exp = 50;
    record->upgrade.push_back(up);
    game::fight::BattleDriver::sBattle = record;
    // The hero already has the new level, so the level-up can only be seen by comparing with the
    // level kept here: 1 before, 2 after.
    WinView::levelsBefore = {{11, 1}};
    WinView::rewardData = {game::data::Goods::goods.values().front()};
    auto dialogs = com::dialog::DialogMgr::instance();
    auto win = std::dynamic_pointer_cast<WinView>(dialogs->openByName("WinView", 1));
    ASSERT_TRUE(win);
    // Two stars, 400 ms apart, then the hero rows.
    EXPECT_EQ(win->starsShown, std::vector<int>{0});
    EXPECT_TRUE(win->heroRows.empty());
    advance(0.41);
    EXPECT_EQ(win->starsShown, (std::vector<int>{0, 1}));
    // The rows take the next 400 ms step after the second star, at 0.8 s; the clock stands at 0.82
    // s here.
    advance(0.41);
    ASSERT_EQ(win->heroRows.size(), 1u);
    const auto& row = win->heroRows[0];
    EXPECT_EQ(row->owner(), win->list_hero.get());
    EXPECT_TRUE(row->levelUp());
    EXPECT_EQ(row->icon->hero()->level, 1);  // the old level until the bar has filled
    // Counted from the rows, the steps from here on stop at about 0.5, 1.15, 1.55, 2.55 and 3.1 s.
    // The last two lie just behind the loot at 2.5 s and the buttons at 3.0 s, so a shorter or
    // longer step would miss what is checked between them.
    advance(0.5);
    EXPECT_EQ(row->txt_exp->text(), "Exp +120");  // stage 1's experience
    // Fills in 0.3 s after 0.3 s, then refills to 50 / 200 of level 2 with the new level shown.
    advance(0.65);
    EXPECT_EQ(row->icon->hero()->level, 2);
    advance(0.4);
    // A full bar is 102 wide and 50 of 200 is a quarter, so about 25.5 is expected, give or take
    // 1.
    EXPECT_NEAR(row->exp->width(), 102 * 0.25, 1);
    // Before its time the loot list may have no provider or an empty one; both count as nothing
    // shown.
    EXPECT_TRUE(!win->list_goods->dataProvider() || win->list_goods->dataProvider()->empty());
    EXPECT_FALSE(win->return_Scale9Button->visible());
    advance(1.0);  // 2.5 s after the rows: the loot; with loot the buttons come at 3.0 s
    ASSERT_TRUE(win->list_goods->dataProvider());
    EXPECT_EQ(win->list_goods->dataProvider()->size(), 1u);
    EXPECT_FALSE(win->return_Scale9Button->visible());
    advance(0.55);
    EXPECT_TRUE(win->return_Scale9Button->visible());
    // Stage 1 is an ordinary main-line stage: it cannot be fought again.
    EXPECT_FALSE(win->replay_Scale9Button->visible());
    dialogs->closeAllDialog();
    game::fight::BattleDriver::sBattle = nullptr;
    WinView::rewardData.clear();
}

}  // namespace

namespace {

// The server may send one stack twice, its pile growing, before the bag has taken it.
TEST_F(Routing, TheLootCountsWhatEachStackOfTheRecordAdded) {
    using game::data::WidgetData;
    const auto type = game::data::Goods::goods.keys().front();
    struct Stack {
        int id, pile;
    };
    struct Case {
        std::vector<Stack> bag, record;
        std::size_t tiles;
    };
    // A recorded pile is the stack's new total, and each item added gives one tile. In the first
    // case stack 7 goes from 0 to 1 and then to 2, so two tiles and not three. A pile of 3 that
    // becomes 4 adds one, an unknown stack adds its whole pile, an unchanged one adds none, and 1
    // + 2 in two new stacks add three.
    for (const auto& c : std::vector<Case>{{{}, {{7, 1}, {7, 2}}, 2},
                                           {{{7, 3}}, {{7, 4}}, 1},
                                           {{{7, 3}}, {{8, 1}}, 1},
                                           {{{7, 3}}, {{7, 3}}, 0},
                                           {{}, {{7, 1}, {8, 2}}, 3}}) {
        // The bag is the base that the record is compared with, so each case starts from an empty
        // one.
        WidgetData::hash.clear();
        for (const auto& s : c.bag) {
            auto w = std::make_shared<WidgetData>(game::data::Goods::goods.getValue(type).get());
            w->id = s.id;
            w->pile = s.pile;
            WidgetData::hash.put(s.id, w);
        }
        game::net::data::s::SBattle record;
        for (const auto& s : c.record) {
            auto vo = std::make_shared<game::net::data::vo::GoodsVOS>();
            vo->id = s.id;
            vo->type = type;
            vo->pile = static_cast<std::uint8_t>(s.pile);
            record.props.push_back(vo);
        }
        EXPECT_EQ(game::scene::BattleScene::lootOf(record).size(), c.tiles) << c.record.size();
    }
    WidgetData::hash.clear();
}

TEST_F(Routing, HudFollowsTheRoundOfTheNextActionAndTheChargeOfThePlayersUnits) {
    // The shared pack has no fight_num, so the counter's word is loaded for this test.
    com::langue::Langue::initFromText(R"(<langue><item id="fight_num" value="Round"/></langue>)");
    auto registry = game::manager::BattleHeroMgr::instance();
    registry->dispose();
    auto unit = [&](int seat, int team) {
        auto d = std::make_shared<game::data::HeroData>();
        d->id = d->seat = seat;
        d->team = team;
        d->show = 1;
        d->quality = 3;
        d->hp = d->currenthp = 100;
        auto u = registry->createHero(d, true);
        registry->put(seat, u);
        return u;
    };
    auto own = unit(11, 1), enemy = unit(21, 2);
    auto first = std::make_shared<game::net::data::vo::BattleVo>();
    first->bout = 1;
    auto later = std::make_shared<game::net::data::vo::BattleVo>();
    // The rounds jump from 1 to 3, so a HUD that counted actions would show 2 and fail.
    later->bout = 3;
    auto list = game::manager::CommandSet::instance();
    list->init({first, later, nullptr});
    auto ui = com::view::Clickable::create<game::view::battle::BattleUI>();
    clienttest::stageApp().stage().addChild(ui);
    ui->showBattleView();
    // The 30 is the number that CommandSet::getEndCount gives.
    EXPECT_EQ(ui->bossPercent->text(), "Round  1 / 30");
    EXPECT_EQ(ui->slotOf(11), 0);
    EXPECT_EQ(ui->slotOf(21), -1);  // enemies have no slot
    // Slot 0 went to seat 11. A seat of 0 marks a slot that no unit has taken.
    EXPECT_EQ(ui->slots[1].seat, 0);

    // The charge grows with the HP lost: 40 of 100 left is 60 %.
    list->pop();
    own->data->currenthp = 40;
    // Writing the HP tells nobody; the HUD hears of it through this event, so the write has to
    // come first.
    own->onHPChange.dispatch(*own);
    EXPECT_EQ(ui->bossPercent->text(), "Round  3 / 30");
    EXPECT_NEAR(ui->rage[11], 0.6, 0.01);
    // An enemy's HP moves the counter only.
    enemy->data->currenthp = 10;
    enemy->onHPChange.dispatch(*enemy);
    // Uses count, because rage[21] would itself create the entry that must not be there.
    EXPECT_EQ(ui->rage.count(21), 0u);
    // Death: an empty bar and a grey slot; a spent list keeps the counter.
    list->pop();
    list->pop();
    own->data->currenthp = 0;
    own->onHPChange.dispatch(*own);
    // By the rule for lost HP, 0 of 100 would be a full charge. A dead unit is the exception and
    // gets 0.
    EXPECT_EQ(ui->rage[11], 0);
    EXPECT_TRUE(ui->slots[0].heroIcon->filter().has_value());
    EXPECT_EQ(ui->bossPercent->text(), "Round  3 / 30");
    // The HUD goes first, because it listens to units that the registry is about to drop.
    ui->dispose();
    registry->dispose();
}

}  // namespace

namespace {

TEST_F(Routing, RageBarsTweenTheirClipAndTheHudTakesThePicturesOfTheVipRowAndTheReplay) {
    auto registry = game::manager::BattleHeroMgr::instance();
    registry->dispose();
    auto d = std::make_shared<game::data::HeroData>();
    d->id = d->seat = 11;
    d->team = 1;
    d->show = 1;
    d->hp = d->currenthp = 100;
    auto own = registry->createHero(d, true);
    registry->put(11, own);
    game::manager::CommandSet::instance()->init({std::make_shared<game::net::data::vo::BattleVo>(), nullptr});
    auto ui = com::view::Clickable::create<game::view::battle::BattleUI>();
    clienttest::stageApp().stage().addChild(ui);
    ui->showBattleView();
    ASSERT_TRUE(ui->slots[0].angerBar);
    EXPECT_EQ(ui->slots[0].angerBar->name(), "angerBar_0");
    EXPECT_FLOAT_EQ(ui->barWidth(0), 0);

    // Half the HP lost: half the bar, reached in 0.1 s.
    own->data->currenthp = 50;
    own->onHPChange.dispatch(*own);
    // A full bar is 110 wide, so half the HP lost means 55. In the middle of the tween the width
    // must lie between 0 and 55, which a bar that jumped to its new value would fail.
    advance(0.05);
    EXPECT_GT(ui->barWidth(0), 0);
    EXPECT_LT(ui->barWidth(0), 55);
    advance(0.06);
    EXPECT_FLOAT_EQ(ui->barWidth(0), 55);
    // A release: full in 0.1 s, then (no hit time) drained over 2 s.
    ui->freeSkill(*own->data);
    advance(0.11);
    EXPECT_FLOAT_EQ(ui->barWidth(0), 110);
    // At an even pace about 52 of the 110 would be left by now. The wide bounds ask only that the
    // bar is on its way down, neither still full nor already empty.
    advance(1.05);
    EXPECT_GT(ui->barWidth(0), 20);
    EXPECT_LT(ui->barWidth(0), 90);
    advance(1.1);
    EXPECT_FLOAT_EQ(ui->barWidth(0), 0);

    // The speed-up shows the picture of the VIP row's factor; a replay shows its marker and skip button.
    auto gm = GameMgr::instance();
    const auto savedVip = gm->vipData->baseVip;
    // Finds the row by its factor and not by its level. A factor stored as 20 means double speed
    // and appears as 2_0 in the picture's name below.
    for (const auto& row : game::data::VipData::list)
        if (row->speed_values == 20) gm->vipData->baseVip = row;
    ASSERT_EQ(gm->vipData->baseVip->speed_values, 20);
    // The list of requested pictures is shared, so it is cleared to hold just what applySpeed asks
    // for.
    game::view::viewBase::LayoutKit::clearStandIns();
    ui->applySpeed(2);
    EXPECT_TRUE(ui->tag_speed2->visible());
    const auto& asked = game::view::viewBase::LayoutKit::standIns();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "ui_icon_acceleration2_0"), asked.end());
    ui->applySpeed(1);
    gm->vipData->baseVip = savedVip;
    EXPECT_FALSE(ui->replayMarker);
    ui->setReplay(true);
    ASSERT_TRUE(ui->replayMarker);
    EXPECT_TRUE(ui->tag_pass->visible());
    EXPECT_GT(ui->tag_pass->x(), 480);  // the bottom right corner
    ui->dispose();
    EXPECT_FALSE(ui->replayMarker);
    registry->dispose();
}

}  // namespace

namespace {

// The stored speed belongs to the device: a factor chosen under a high VIP level applies unchanged in the
// next battle of any account, and only a missing, zero, negative or non-numeric value counts as 1.
TEST_F(Routing, TheStoredSpeedAppliesUnchangedForAnyAccountOnTheDevice) {
    auto gm = GameMgr::instance();
    const auto savedVip = gm->vipData->baseVip;
    auto store = game::utils::LocalShareManager::getInstance();
    struct Case {
        int vipLevel;
        const char* label;
        engine::Value stored;
        double speed;
    };
    // VIP 0 and 1 have no speed-up of their own; 4 and 5 have x2.
    const Case cases[] = {{0, "2", 2.0, 2},          {1, "1.5", 1.5, 1.5}, {4, "2", 2.0, 2},
                          {0, "0", 0.0, 1},          {0, "-3", -3.0, 1},   {0, "text", "fast", 1},
                          {0, "nothing", nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("VIP " + std::to_string(c.vipLevel) + ", stored " + c.label);
        // Cleared first, so that a level without a row fails the check below and does not quietly
        // keep the row of the case before.
        gm->vipData->baseVip = nullptr;
        for (const auto& row : game::data::VipData::list)
            if (row->id == c.vipLevel) gm->vipData->baseVip = row;
        ASSERT_TRUE(gm->vipData->baseVip);
        // Null stands for a device on which no speed was ever stored, so the key is removed and
        // not saved as null.
        if (c.stored.isNull())
            store->clear(game::view::battle::BattleUI::SPEED);
        else
            store->save(game::view::battle::BattleUI::SPEED, c.stored);
        // The speed is global. Unless it is put back to 1, a case that should fall back to 1 could
        // show the speed of the case before.
        game::common::Constants::speed = 1;
        game::view::viewBase::LayoutKit::clearStandIns();
        auto ui = com::view::Clickable::create<game::view::battle::BattleUI>();
        // The HUD reads the stored speed by itself when it is created and added; the test never
        // calls applySpeed.
        clienttest::stageApp().stage().addChild(ui);
        EXPECT_DOUBLE_EQ(game::common::Constants::speed, c.speed);
        EXPECT_EQ(ui->tag_speed2->visible(), c.speed != 1);
        EXPECT_EQ(ui->tag_speed1->visible(), c.speed == 1);
        // A row without a speed-up of its own has no picture of it: the applied factor's is asked for.
        const auto& asked = game::view::viewBase::LayoutKit::standIns();
        EXPECT_TRUE(std::find(asked.begin(), asked.end(), "ui_icon_acceleration1_0") == asked.end())
            << "a stand-in for the picture of a speed-up of 1";
        ui->removeFromParent();
        ui->dispose();
    }
    store->clear(game::view::battle::BattleUI::SPEED);
    game::common::Constants::speed = 1;
    gm->vipData->baseVip = savedVip;
}

TEST_F(Routing, AnAchievementReachedDuringABattleWaitsForTheWinDialog) {
    using game::view::achievement::AchievementData;
    game::scene::BattleLoader::install();
    game::view::gameover::WinView::achievementData.reset();
    game::scene::BattleScene::Data data;
    data.offline = true;
    // The battle has to be the current scene when the achievement comes in, since that is what
    // makes it wait. The tip must not be on the stage then.
    com::scene::SceneMgr::instance()->changeScene<game::scene::BattleScene>(data);
    auto reached = std::make_shared<game::net::data::s::SAttain_send>();
    reached->id = 3;
    // The message goes straight to its handler, so no connection is needed.
    AchievementData::instance()->handle(game::net::data::s::SAttain_send::CMD, reached);
    ASSERT_TRUE(game::view::gameover::WinView::achievementData);
    EXPECT_EQ(game::view::gameover::WinView::achievementData->id, 3);
    EXPECT_FALSE(clienttest::stageApp().stage().getChildByName("TipAchievement"));
    com::scene::SceneMgr::instance()->changeScene<game::scene::StartupScene>();
    // It belongs to the account: logout forgets it.
    GameMgr::instance()->initAllData();
    EXPECT_FALSE(game::view::gameover::WinView::achievementData);
}

}  // namespace

namespace {

TEST_F(Routing, TheRequestedArenaEntryShowsTheRefusalsTipAndStopsWaiting) {
    using game::scene::ArenaBattleLoader;
    struct Case {
        int code;
        const char* tip;  // "": none
    };
    // Codes 1 to 3 have texts of their own in the pack. 127 gets the general text with the code
    // behind it, "Failed 127". 5 shows no tip, yet it has to end the waiting like the others.
    for (const Case& c : {Case{1, "No fights left"}, Case{2, "Out of reach"}, Case{3, "Not yourself"},
                          Case{127, "Failed 127"}, Case{5, ""}}) {
        // A tip left from the case before could otherwise be taken for this one's, above all with
        // code 5, which expects none.
        clienttest::dropTip();
        auto loader = ArenaBattleLoader::load(42, 1, 0);
        ASSERT_TRUE(loader->waitingForAnswer());
        // The game type is set to 2 by the request itself, before any answer has come.
        EXPECT_EQ(GameMgr::instance()->game_type, 2);
        auto answer = std::make_shared<game::net::data::s::SArena_RivalFightInfo>();
        answer->code = static_cast<std::uint8_t>(c.code);
        // The answer is sent through the facade under the name that the loader observes, as a
        // notification that carries the data.
        com::mvc::Notification n("23025", std::shared_ptr<com::net::DataBase>(answer));
        com::mvc::Facade::instance()->notifyObserver(n);
        EXPECT_FALSE(loader->waitingForAnswer()) << c.code;
        EXPECT_EQ(clienttest::shownTip(), c.tip) << c.code;
        EXPECT_FALSE(com::utils::ShowLoader::isShown()) << c.code;
    }
}

// A critical hit's number is built half as large again; other records' numbers are not.
TEST_F(Routing, ACriticalHitsNumberIsBuiltLargerThanAPlainOne) {
    auto number = [](int state) {
        auto record = std::make_shared<game::net::data::vo::BattleTarget>();
        record->state = static_cast<std::uint8_t>(state);
        auto label =
            std::make_shared<game::fight::DropHPNumber>("-120", record, game::fight::DropHPNumber::RED);
        label->init();
        // The number lies two levels down: the label's first child is a container, and that
        // container's first child has the scale that is read. If the first child is no container
        // the result is 0, which fails all three checks below.
        auto holder = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(label->getChildAt(0));
        return holder ? holder->getChildAt(0)->scaleX() : 0.f;
    };
    // State 1 is the critical hit. State 8 is included to show that not every state other than 0
    // makes the number larger.
    const float plain = number(0), critical = number(1), healed = number(8);
    EXPECT_FLOAT_EQ(plain, 1);
    EXPECT_FLOAT_EQ(critical, 1.5f);
    EXPECT_FLOAT_EQ(healed, 1);
}
}  // namespace
