#include <nlohmann/json.hpp>

#include "GameRunFixture.h"

namespace gamerun {
namespace {

// A new player opens the first-recharge gift from the town, recharges from its button and claims the gift
// in the same dialog when the recharge page closes.
TEST_F(GameRun, ARechargeMadeFromTheFirstRechargeGiftMakesItClaimableThere) {
    const Outcome r = game(script("first-recharge.txt"), "f", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    EXPECT_TRUE(fs::is_regular_file(dir / "o/first-recharge-card.png"));
    const auto player = nlohmann::json::parse(readFile(dir / "f/demo-world.json")).at("players").at(0);
    EXPECT_EQ(player.at("firstpay"), 2) << "the gift was claimed";
}

}  // namespace
}  // namespace gamerun
