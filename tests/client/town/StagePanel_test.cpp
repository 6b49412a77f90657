/*
 * Checks the rules of the stage panel through its two static functions, checkSweep and checkFight,
 * and then the paging of the panel's own lists. A row leads by its id to a stage record in the
 * shared hash, and that record names its nightmare stage, which is a record of its own. Setup
 * refills the hash and the player's progress, VIP level and stamina for each test, and the sweep
 * table overrides those player values case by case.
 */
#include "UnitFixture.h"
#include "client/game/data/DigitGroups.h"
#include "client/game/data/Goods.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/scene/world/MainMapFigthView.h"
#include "engine/ui/ListCollection.h"

using namespace towntest;
using game::data::MainLineData;
using game::data::TollgateData;
using game::scene::world::MainMapFigthView;

namespace {

// The nightmare argument is the id of another stage, with 0 for none: stage 5 points to 20005,
// which is registered separately with its own stamina cost. Stars are bits, so 7 means three stars
// and 3 means two.
std::shared_ptr<TollgateData> stage(int id, int tired, int nightmare = 0, int stars = 0) {
    auto t = std::make_shared<TollgateData>();
    t->id = id;
    t->tired = tired;
    t->nightmare = nightmare;
    t->nightmare_star = stars;
    TollgateData::hash.put(id, t);
    return t;
}

// The id selects the stage record and may differ from pointID, as in the dungeon row with id 1001
// and pointID 5. The row is only returned, not registered anywhere.
std::shared_ptr<MainLineData> point(int id, int pointID, int bossType) {
    auto r = std::make_shared<MainLineData>();
    r->id = id;
    r->pointID = pointID;
    r->boss_type = bossType;
    r->pointName = "Stage " + std::to_string(id);
    return r;
}

}  // namespace

class StagePanel : public Unit {
protected:
    void SetUp() override {
        Unit::SetUp();
        TollgateData::hash.clear();
        stage(3, 4);
        stage(5, 6, 20005, 7);
        stage(20005, 10);
        stage(10, 6, 20010, 3);
        stage(20010, 10);
        stage(1001, 8, 21001);
        stage(21001, 12);
        auto gm = game::managers::GameMgr::instance();
        gm->tollgateID = 12;
        gm->vip = 1;
        gm->tired = 100;
    }
    void TearDown() override {
        TollgateData::hash.clear();
        Unit::TearDown();
    }
};

TEST_F(StagePanel, SweepRequestsFollowTheStageKindAndTheChecks) {
    using Out = MainMapFigthView::SweepCheck;
    struct Case {
        const char* what;
        std::shared_ptr<MainLineData> row;
        bool night;
        int count, vip, tired, tollgateID;
        Out::Outcome outcome;
        std::string tip;
        int type, gate, num;
    };
    // The order of the checks shows in the tips: VIP 0 is refused on stage 3 before the answer for
    // a cleared plain stage can appear. Stamina is cost times count, so ten sweeps of stage 5 need
    // 6 * 10 = 60 and 59 leads to buying. The dungeon's hard mode needs 12 * 10 = 120, which its
    // case supplies exactly.
    const Case cases[] = {
        {"VIP 0 before anything", point(3, 3, 1), false, 1, 0, 100, 12, Out::Tip, "Needs VIP", 0, 0, 0},
        {"not cleared yet", point(5, 5, 2), false, 1, 1, 100, 5, Out::Tip, "Not open: Stage 5", 0, 0, 0},
        {"plain cleared stage", point(3, 3, 1), false, 1, 1, 100, 12, Out::Tip, "Already cleared", 0, 0, 0},
        {"boss once", point(5, 5, 2), false, 1, 1, 100, 12, Out::Send, "", 1, 5, 1},
        {"stamina for nine of ten", point(5, 5, 2), false, 10, 1, 59, 12, Out::BuyStamina, "", 0, 0, 0},
        {"stamina for ten", point(5, 5, 2), false, 10, 1, 60, 12, Out::Send, "", 1, 5, 10},
        {"nightmare with three stars", point(5, 5, 2), true, 1, 1, 100, 12, Out::Send, "", 5, 20005, 1},
        {"nightmare with two stars", point(10, 10, 2), true, 1, 1, 100, 12, Out::Tip,
         "Three stars before sweeping", 0, 0, 0},
        {"dungeon", point(1001, 5, 1), false, 1, 1, 100, 12, Out::Send, "", 2, 1001, 1},
        {"dungeon hard mode", point(1001, 5, 1), true, 10, 1, 120, 12, Out::Send, "", 5, 21001, 10},
    };
    for (const auto& c : cases) {
        auto gm = game::managers::GameMgr::instance();
        gm->vip = c.vip;
        gm->tired = c.tired;
        gm->tollgateID = c.tollgateID;
        const auto r = MainMapFigthView::checkSweep(*c.row, c.night, c.count);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.tip, c.tip) << c.what;
        // Without a send there is no request to compare, so the zeros in those cases are never
        // checked.
        if (c.outcome != Out::Send) continue;
        EXPECT_EQ(r.request.type, c.type) << c.what;
        EXPECT_EQ(r.request.gate, c.gate) << c.what;
        EXPECT_EQ(r.request.num, c.num) << c.what;
        EXPECT_EQ(r.gameType, c.row->isFb() ? 1 : 0) << c.what;
    }
}

// An allowed fight returns the id of the stage to enter, the nightmare one in night mode. A
// refusal returns gate 0 together with a tip, as for stage 10, whose star value 3 is only two
// stars.
TEST_F(StagePanel, TheFightEntersTheStageOfTheModeShown) {
    struct Case {
        std::shared_ptr<MainLineData> row;
        bool night;
        int gate, gameType;
        std::string tip;
    };
    const Case cases[] = {
        {point(3, 3, 1), false, 3, 0, ""},
        {point(5, 5, 2), true, 20005, 0, ""},
        {point(10, 10, 2), true, 0, 0, "Three stars first"},
        {point(1001, 5, 1), false, 1001, 1, ""},
        {point(1001, 5, 1), true, 21001, 1, ""},  // hard mode needs no stars
    };
    for (const auto& c : cases) {
        const auto f = MainMapFigthView::checkFight(*c.row, c.night);
        EXPECT_EQ(f.gate, c.gate) << c.row->id << (c.night ? " night" : "");
        EXPECT_EQ(f.gameType, c.gameType) << c.row->id;
        EXPECT_EQ(f.tip, c.tip) << c.row->id;
    }
}

// Six enemies and six loot items: the panel shows five a page, and the sixth is a page away, inside the box.
TEST_F(StagePanel, SixEnemiesAndSixLootItemsPageSideways) {
    auto t = stage(7, 4);
    // Seven groups but six enemies: {1,1} and {1,4} begin with the same number and count once.
    t->monsters = game::data::DigitGroups::parse("{1,1}{2,2}{3,3}{1,4}{4,5}{5,6}{6,7}");
    // The last number is the key under which the loot is stored below, so the list must be in
    // place before setData.
    t->produce = "{1,2,777}";
    std::vector<std::shared_ptr<game::data::Goods>> loot;
    for (int i = 0; i < 6; ++i) {
        auto g = std::make_shared<game::data::Goods>();
        g->type = 100 + i;
        g->name = "Item " + std::to_string(i);
        loot.push_back(g);
    }
    MainLineData::list_reward.put(777, loot);
    auto panel = com::view::Clickable::create<MainMapFigthView>();
    panel->setData(point(7, 7, 2));
    for (auto* list : {panel->list_monster.get(), panel->list_goods.get()}) {
        ASSERT_TRUE(list->dataProvider());
        EXPECT_EQ(list->dataProvider()->size(), 6u);  // the repeated enemy once
        list->validate();
        EXPECT_EQ(list->horizontalPageCount(), 2);
        // Pages count from 0, so this is the second page, and index 5 is the first item on it.
        list->scrollToPage(1, 0);
        list->validate();
        auto sixth = list->rendererAt(5);
        ASSERT_TRUE(sixth);
        // The renderer's x is measured along the whole scrolled content; subtracting the scroll
        // position gives its place inside the visible box.
        const float x = sixth->x() - list->horizontalScrollPosition();
        EXPECT_GE(x, 0);
        EXPECT_LE(x + sixth->width(), list->width());
    }
    // The reward list is static and the fixture's teardown does not touch it, so the test empties
    // it itself.
    MainLineData::list_reward.clear();
    panel->dispose();
}
