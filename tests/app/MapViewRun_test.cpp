#include "GameRunFixture.h"

namespace gamerun {
namespace {

TEST_F(GameRun, TheChapterMapShowsWhereTheNewPlayerStandsBeforeAndAfterTheFirstWin) {
    const Outcome r = game(script("map-progress.txt"), "p", "op");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"map-new.png", "story.png", "win.png", "map-after-1.png"})
        EXPECT_GT(fs::file_size(dir / "op" / shot), 1000u) << shot;
}

// The dungeon map of a player past stage 7 (the crypt open, every function seen), with `tollgate` as
// the first stage not cleared.
void dungeonWorld(const fs::path& world, int tollgate) {
    editPlayer(world, [tollgate](nlohmann::json& p) {
        p["tollgateid"] = tollgate;
        allFunctionsSeen(p);
    });
}

// The login's announcement scrolls across chapter 4's first point; the band takes no touches.
TEST_F(GameRun, TheStagePointUnderTheNoticeBandStillOpensItsPanel) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    dungeonWorld(dir / "s/demo-world.json", 46);
    const Outcome r = game(script("map-band.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
}

// The tap that opened the stage panel ends no press of its own, so closing the panel at once is no swipe.
TEST_F(GameRun, ClosingTheStagePanelAtOnceLeavesTheMapOnItsPage) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    dungeonWorld(dir / "s/demo-world.json", 7);
    const Outcome r = game(script("map-panel-close.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
}

TEST_F(GameRun, PastEveryDungeonStageTheDungeonMapOpensOnTheLastDungeon) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    dungeonWorld(dir / "s/demo-world.json", 300);
    const Outcome r = game(script("dungeon-last.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
}

}  // namespace
}  // namespace gamerun
