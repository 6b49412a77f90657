/*
 * Checks the arithmetic behind three screens: the experience preview for feeding orbs, the running
 * light of the lucky draw, and the tabs and prices of the shop. The orb and shop tests replace
 * static data tables with a few rows of their own and put the old ones back afterwards, so the
 * code under test looks up known numbers. The other tests need no table and compare plain function
 * results with worked cases.
 */
#include <gtest/gtest.h>

#include "client/game/data/JewelLevData.h"
#include "client/game/data/ShopData.h"
#include "client/game/utils/DuzManager.h"
#include "client/game/view/luckyStar/LightRun.h"
#include "client/game/view/magicShop/data/SwallowPreview.h"
#include "client/game/view/shop/ShopDlg.h"
#include "engine/core/Error.h"

namespace {

using game::data::JewelLevData;
using game::view::luckyStar::LightRun;
using game::view::magicShop::data::SwallowPreview;

// Orb level rows of quality 3: level 2 needs 100, level 3 needs 200, level 4 is the top.
class OrbLevels : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is static and shared with whatever else runs in the process, so it is set
        // aside before being cleared. Its rows are keyed by level followed by quality: level 2 of
        // quality 3 is "23".
        saved_ = JewelLevData::JewelLevHash;
        JewelLevData::JewelLevHash.clear();
        row(2, 3, 100, 40, 30);
        row(3, 3, 200, 60, 50);
        row(4, 3, 0, 80, 70);
        row(1, 1, 50, 10, 20);  // another quality, never walked
    }
    void TearDown() override { JewelLevData::JewelLevHash = saved_; }
    static void row(int level, int quality, int exp, int coin, int provide) {
        auto r = std::make_shared<JewelLevData>();
        r->level = level;
        r->quality = quality;
        r->exp = exp;
        r->coin = coin;
        r->provide = provide;
        JewelLevData::JewelLevHash.put(std::to_string(level) + std::to_string(quality), r);
    }
    decltype(JewelLevData::JewelLevHash) saved_;
};

TEST_F(OrbLevels, TheWalkStaysRisesAndCapsOverTheRowsFromTheOrbsLevel) {
    // front is the experience used up by the levels before the row returned, and total adds that
    // row's own need. With 100 gained, level 2 is paid for, so level 3 is returned with front 100
    // and total 100 + 200 = 300.
    struct Case {
        int gained, nextLevel, front, total;
        bool capped;
    } cases[] = {
        {0, 2, 0, 100, false},                                // stays in its level
        {60, 2, 0, 100, false},                               // part of the level
        {99, 2, 0, 100, false},                               // one short
        {100, 3, 100, 300, false},                            // a sum reached exactly counts as passed
        {299, 3, 100, 300, false}, {300, 3, 100, 300, true},  // runs through: the cap, the last row kept
        {5000, 3, 100, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gained);
        const auto w = SwallowPreview::getJewelLevData(2, 3, c.gained);
        ASSERT_TRUE(w.next);
        EXPECT_EQ(w.next->level, c.nextLevel);
        EXPECT_EQ(w.front, c.front);
        EXPECT_EQ(w.total, c.total);
        // At 300 the walk returns the same row as at 299, so only capped tells a full orb from one
        // still short of the top.
        EXPECT_EQ(SwallowPreview::capped(2, 3, c.gained), c.capped);
    }
}

TEST_F(OrbLevels, ThePreviewShowsBarsTextLevelAndStatGain) {
    // Experience 30 of level 2 with 50 gained: still in level 2.
    auto s = SwallowPreview::fodder(30, 2, 3, 10, 50);
    EXPECT_DOUBLE_EQ(s.expShare, 0.3);
    EXPECT_DOUBLE_EQ(s.previewShare, 0.5);
    EXPECT_EQ(s.expText, "30 ( + 50 )  / 100");
    EXPECT_EQ(s.nextLevel, 3);
    // The gain is the difference between two computed values, since the rows themselves hold no
    // stat for the orb.
    EXPECT_EQ(s.nextProperty, SwallowPreview::value(10, 3) - SwallowPreview::value(10, 2));
    // 80 more fill level 2: the bar measures against level 3.
    s = SwallowPreview::fodder(30, 2, 3, 10, 80);
    EXPECT_DOUBLE_EQ(s.expShare, 0.5);
    EXPECT_EQ(s.expText, "30 ( + 80 )  / 200");
    // Past level 2 into level 3, whose next row is the top: a full bar.
    s = SwallowPreview::fodder(0, 2, 3, 10, 250);
    // Of the 250 gained, level 2 takes 100, which leaves 150 of the 200 that level 3 needs: the
    // text shows 150 and the share is 0.75.
    EXPECT_EQ(s.nextLevel, 4);
    EXPECT_EQ(s.expText, "0 ( + 150 )  / 200");
    EXPECT_DOUBLE_EQ(s.previewShare, 0.75);
    EXPECT_DOUBLE_EQ(SwallowPreview::fodder(190, 2, 3, 10, 290).expShare, 1.0);
    // The target alone.
    s = SwallowPreview::target(40, 2, 3, 10);
    EXPECT_EQ(s.expText, "40 ( + 0 )  / 100");
    EXPECT_DOUBLE_EQ(s.previewShare, 0);
    EXPECT_EQ(s.nextLevel, 3);
    // Level 4 is the highest row of quality 3, while level 3 still has a row above it.
    EXPECT_TRUE(SwallowPreview::isTop(4, 3));
    EXPECT_FALSE(SwallowPreview::isTop(3, 3));
}

TEST_F(OrbLevels, AMissingLevelRowFailsNamingTheRow) {
    try {
        // Even with nothing gained the orb's own row is required, and the error text has to say
        // which one is absent.
        SwallowPreview::getJewelLevData(5, 3, 0);
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("level 5 quality 3"), std::string::npos) << e.what();
    }
    // A gap between the orb's level and the rows above it is a missing row too.
    JewelLevData::JewelLevHash.remove("33");
    row(5, 3, 400, 90, 90);
    // Levels 2, 4 and 5 remain. The call fails although a gain of 0 would stay in level 2, so the
    // gap is noticed before the walk needs the row.
    EXPECT_THROW(SwallowPreview::getJewelLevData(2, 3, 0), engine::Error);
    EXPECT_THROW(SwallowPreview::isTop(7, 2), engine::Error);
}

TEST(OrbValues, UpgradeValuesFollowTheFloatingPointOrder) {
    struct Case {
        // The values fit base * level * (1 + level / 10) rounded up: 12 at 3 is 46.8, giving 47.
        // For 10 at 7 and 50 at 1 the exact products are 119 and 55, yet 120 and 56 are expected,
        // as happens when a tiny floating-point excess is rounded up. Reordering the
        // multiplications can therefore change a result.
        int base, level, value;
    } cases[] = {{10, 1, 11}, {10, 2, 24}, {10, 7, 120}, {50, 1, 56}, {12, 3, 47}, {28, 10, 560}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " at " + std::to_string(c.level));
        EXPECT_EQ(SwallowPreview::value(c.base, c.level), c.value);
        EXPECT_EQ(game::utils::DuzManager::jewelry_upgrade(c.base, c.level), c.value);
    }
}

TEST(LuckyLight, StepsAndTimeForAPrize) {
    // A prize at pos takes 20 steps for the circuit, pos more to reach cell pos - 1, and one
    // closing tick: 7 gives 28. The times fit 0.3 for each of the six slow steps and 0.1 for the
    // others after the first: 21 * 0.1 + 6 * 0.3 = 3.9.
    struct Case {
        int pos;
        std::size_t steps;
        int lastCell;
        double seconds;
    } cases[] = {{1, 22, 0, 3.3}, {7, 28, 6, 3.9}, {20, 41, 19, 5.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        const auto steps = LightRun::steps(c.pos);
        ASSERT_EQ(steps.size(), c.steps);
        EXPECT_EQ(steps.front().cell, 0);
        EXPECT_EQ(steps.front().wait, 0);
        EXPECT_EQ(steps.back().cell, -1);  // the tick before the reveal
        EXPECT_EQ(steps[steps.size() - 2].cell, c.lastCell);
        EXPECT_NEAR(LightRun::duration(c.pos), c.seconds, 1e-9);
        // One full circuit first, then on to the prize.
        for (std::size_t k = 0; k + 1 < steps.size(); ++k) EXPECT_EQ(steps[k].cell, static_cast<int>(k % 20));
        // Six slow steps in total, together with the last six all being slow, means that no
        // earlier step is slow. The closing tick counts as one of them.
        int slow = 0;
        for (const auto& s : steps) slow += s.wait == LightRun::SLOW;
        EXPECT_EQ(slow, 6);
        for (std::size_t k = steps.size() - 6; k < steps.size(); ++k)
            EXPECT_EQ(steps[k].wait, LightRun::SLOW);
    }
}

class ShopRows : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = game::data::ShopData::hash;
        game::data::ShopData::hash.clear();
        add(1, 1, 1, 10, 1.5);
        add(2, 1, 3, 3, 0.5);
        add(3, 1, 2, 1, 15);  // a group with no tab of its own
        add(4, 2, 1, 1, 1);   // sold elsewhere
    }
    void TearDown() override { game::data::ShopData::hash = saved_; }
    static void add(int id, int buyType, int shopType, int count, double cost) {
        auto r = std::make_shared<game::data::ShopData>();
        r->id = id;
        r->buyType = buyType;
        r->shopType = shopType;
        r->count = count;
        r->cost = cost;
        game::data::ShopData::hash.put(id, r);
    }
    static std::vector<int> ids(int tab) {
        std::vector<int> out;
        for (const auto& r : game::view::shop::ShopDlg::rowsOf(tab)) out.push_back(r->id);
        return out;
    }
    decltype(game::data::ShopData::hash) saved_;
};

TEST_F(ShopRows, TabsPricesAndThePurchaseCheck) {
    using game::view::shop::ShopDlg;
    // Tab 0 shows every row of buyType 1, tab 1 narrows that to shopType 1 and tab 2 to shopType
    // 3. Row 4 has shopType 1 too, but its buyType keeps it out of all three.
    EXPECT_EQ(ids(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(1), (std::vector<int>{1}));
    EXPECT_EQ(ids(2), (std::vector<int>{2}));
    struct Case {
        // The price is count times cost as a whole number: row 2 costs 3 * 0.5 = 1.5, which
        // becomes 2. Owning exactly the price is enough; one less is not.
        int id, price, enough, short_;
    } cases[] = {{1, 15, 15, 14}, {2, 2, 2, 1}, {3, 15, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = game::data::ShopData::hash.getValue(c.id);
        EXPECT_EQ(ShopDlg::price(*row), c.price);
        EXPECT_TRUE(ShopDlg::canBuy(c.enough, *row));
        EXPECT_FALSE(ShopDlg::canBuy(c.short_, *row));
    }
    // A row without a price is never affordable.
    game::data::ShopData priceless;
    // Only the count is set, so cost keeps its default and even a very large balance must be
    // turned down.
    priceless.count = 1;
    EXPECT_FALSE(ShopDlg::canBuy(1 << 30, priceless));
}

}  // namespace
