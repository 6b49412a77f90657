/*
 * Pins the growth and price formulas to worked results, so a change in rounding or in a
 * coefficient shows as a wrong number.
 */
#include <gtest/gtest.h>

#include "client/game/utils/DuzManager.h"
#include "client/game/utils/ZRFormulaUtil.h"

using game::utils::DuzManager;
using game::utils::ZRFormulaUtil;

TEST(GrowthFormulas, EvaluateInRealsThenTakeTheCeiling) {
    struct Up {
        int value, level, result;
    };
    // 33 at level 7 is 33 + 33 × 7 / 25 = 42.24, taken up to 43; level 0 adds nothing.
    for (auto c : {Up{120, 10, 168}, Up{33, 7, 43}, Up{100, 0, 100}, Up{0, 30, 0}})
        EXPECT_EQ(ZRFormulaUtil::getUpProperty(c.value, c.level), c.result) << c.value << " at " << c.level;
    struct Purge {
        int base;
        double cur, next;
        int result;
    };
    // The base is scaled by next / cur: 100 × 1.3 / 1.1 = 118.18 becomes 119.
    for (auto c : {Purge{100, 1.0, 1.2, 120}, Purge{100, 1.1, 1.3, 119}, Purge{3, 1.0, 1.1, 4}})
        EXPECT_EQ(ZRFormulaUtil::getNextPurgeDeff(c.base, c.cur, c.next), c.result) << c.base;
    // The star argument is a percentage: 50 × 110 / 100 = 55.
    EXPECT_EQ(ZRFormulaUtil::getNextStarDeff(50, 110), 55);
}

TEST(PriceFormulas, MatchTheirTables) {
    const double coliseum[] = {30, 55, 90, 145, 240};
    for (int x = 0; x < 5; ++x) EXPECT_DOUBLE_EQ(DuzManager::coliseum_buys(x), coliseum[x]) << x;
    const double power[] = {80, 110, 140};
    for (int x = 0; x < 3; ++x) EXPECT_DOUBLE_EQ(DuzManager::power_buy(x), power[x]) << x;
    struct Gem {
        double x, n, result;
    };
    for (auto c : {Gem{10, 3, 39}, Gem{5, 1, 6}, Gem{10, 7, 120}})
        EXPECT_DOUBLE_EQ(DuzManager::jewelry_upgrade(c.x, c.n), c.result) << c.x << "," << c.n;
    // Two distant argument pairs share the result 50.
    EXPECT_DOUBLE_EQ(DuzManager::hero_dismissal(999, 40), 50);
    EXPECT_DOUBLE_EQ(DuzManager::hero_dismissal(0, 1), 50);
}
