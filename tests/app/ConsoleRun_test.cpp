#include "GameRunFixture.h"

namespace gamerun {
namespace {

// The console closes through the darkened background around it only: taps on its frame keep it open.
// Its fixed Chinese echo text draws through the CJK fallback face.
TEST_F(GameRun, TheConsoleClosesOnlyThroughItsBackground) {
    const Outcome r = game("--desktop " + script("console-close.txt"), "c", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    EXPECT_GT(fs::file_size(dir / "o/console-echo.png"), 1000u);
}

}  // namespace
}  // namespace gamerun
