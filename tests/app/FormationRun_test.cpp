#include "GameRunFixture.h"

// The formation dialog through the real executable.
namespace gamerun {

TEST_F(GameRun, TheAutomaticLineUpOfAnEmptyFormationClearsTheBusyIndicatorAndLetsTheFightStart) {
    const Outcome r = game(script("formation-auto.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "o/formation-auto.png"), 1000u);
}

}  // namespace gamerun
