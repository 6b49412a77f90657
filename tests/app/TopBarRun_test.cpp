#include "GameRunFixture.h"

// The currency counters of the town through the real executable.
namespace gamerun {
namespace {

class TopBarRun : public GameRun {};

TEST_F(TopBarRun, TheCoinCounterSellsCoinsForDiamondsAndTheStaminaCounterAsksFirst) {
    ASSERT_EQ(game(script("town.txt"), "t", "o0").status, 0);
    const auto before = savedPlayer(dir / "t/demo-world.json");
    const Outcome r = game(script("top-bar.txt"), "t", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const auto after = savedPlayer(dir / "t/demo-world.json");
    EXPECT_EQ(after.at("coin").get<int>(), before.at("coin").get<int>() + 10000);
    EXPECT_EQ(after.at("diamond").get<int>(), before.at("diamond").get<int>() - 20);
}

}  // namespace
}  // namespace gamerun
