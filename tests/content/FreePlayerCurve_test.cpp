#include "FreePlayerCurve.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

const std::filesystem::path kTables = std::filesystem::path(GAME_SOURCE_DIR) / "content/demo/tables";

// From the tables alone: a free player who wins each stage once and uses the quality advance, the
// equipment and the gems it dropped is ahead of every chapter's last boss and of every dungeon's last hall.
TEST(FreePlayerCurve, TheFreePlayerIsAheadAtEveryChaptersBoss) {
    const devserver::Tables tables(kTables.string());
    const auto curve = content::freePlayerCurve(tables);
    ASSERT_EQ(curve.size(), 29u) << "25 chapters and 4 dungeons";
    int lastLevel = 0, lastEnemy = 0;
    for (const auto& c : curve) {
        std::printf(
            "chapter %3d boss %5d: %d heroes, level %2d, quality %d, %2d pieces, %2d gems: %6d against %6d\n",
            c.chapter, c.boss, c.heroes, c.level, c.quality, c.pieces, c.gems, c.player, c.enemy);
        EXPECT_GT(c.player, c.enemy) << "chapter " << c.chapter << " boss " << c.boss;
        if (c.chapter < 100) {
            EXPECT_GE(c.level, lastLevel) << "chapter " << c.chapter;
            EXPECT_GT(c.enemy, lastEnemy) << "every chapter's boss is stronger than the one before";
            lastLevel = c.level;
            lastEnemy = c.enemy;
        }
    }
}

// Past the level cap the quality advance is what keeps the player ahead: without it the last chapters'
// bosses would win, so the growth that goes on is the functions', not the levels'.
TEST(FreePlayerCurve, PastTheLevelCapTheFunctionsCarryTheGrowth) {
    devserver::Tables tables(kTables.string());
    const auto curve = content::freePlayerCurve(tables);
    ASSERT_FALSE(curve.empty());
    nlohmann::json flat = nlohmann::json::array();
    for (int q = 1; q <= 7; ++q)
        flat.push_back({{"id", q}, {"level", q}, {"materials", "{10001,100000}"}, {"type", 1}, {"num", 0}});
    tables.set("purge", flat);  // no quality advance affordable
    const auto without = content::freePlayerCurve(tables);
    int behind = 0;
    for (std::size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(without[i].quality, 1);
        if (without[i].chapter < 100 && without[i].player <= without[i].enemy) ++behind;
    }
    EXPECT_GT(behind, 0) << "levels and drops alone carry the whole campaign";
}

}  // namespace
