#include "GameRunFixture.h"

// The formation dialog through the real executable.
namespace gamerun {

TEST_F(GameRun, TheAutomaticLineUpOfAnEmptyFormationClearsTheBusyIndicatorAndLetsTheFightStart) {
    const Outcome r = game(script("formation-auto.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "o/formation-auto.png"), 1000u);
}

// Nobody seated and no help hero on the stage: the emptied cells leave nothing loading, so the busy
// indicator goes and the line-up can be set.
TEST_F(GameRun, AFormationOpenedWithNobodySeatedOnAStageWithoutHelpHeroesTakesTouches) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 7;
        for (auto& h : p["heroes"]) h["seat"] = 0;
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("formation-empty.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    // Every unit of the order view has the job of its table row.
    EXPECT_EQ(r.err.find("职位错误"), std::string::npos) << r.err;
}

// After a best clear has played, the stage fought for real puts the player's units on the field and
// shows its fight (the stand-in server has charged for it by then).
TEST_F(GameRun, AStageFoughtAfterWatchingABestClearShowsThePlayersUnits) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 2;
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("watch-fight.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
}

}  // namespace gamerun
