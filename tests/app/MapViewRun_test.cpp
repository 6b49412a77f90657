#include "GameRunFixture.h"

namespace gamerun {
namespace {

TEST_F(GameRun, TheChapterMapShowsWhereTheNewPlayerStandsBeforeAndAfterTheFirstWin) {
    const Outcome r = game(script("map-progress.txt"), "p", "op");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"map-new.png", "story.png", "win.png", "map-after-1.png"})
        EXPECT_GT(fs::file_size(dir / "op" / shot), 1000u) << shot;
}

}  // namespace
}  // namespace gamerun
