#include <nlohmann/json.hpp>

#include "GameRunFixture.h"

namespace gamerun {
namespace {

// The tavern opens once the stage its unlock row names is cleared; the row is read from the demo tables.
int tavernUnlockStage() {
    std::ifstream in(fs::path(GAME_SOURCE_DIR) / "content/demo/tables/dispark.json");
    const auto rows = nlohmann::json::parse(in);
    for (const auto& r : rows.is_array() ? rows : rows.at("rows"))
        if (r.at("id") == 3) return r.at("point").get<int>();
    return -1;
}

// A player past the tavern's unlock sees the offers sparkle after a refresh, and touching an offer card
// opens the hero card popup over the tavern; a tap outside it closes the popup only.
TEST_F(GameRun, ATavernOfferCardOpensTheHeroCard) {
    const int unlock = tavernUnlockStage();
    ASSERT_GE(unlock, 0) << "no tavern row in the unlock table";
    ASSERT_EQ(game(script("town.txt"), "h", "o1").status, 0);
    const fs::path world = dir / "h/demo-world.json";
    nlohmann::json w = nlohmann::json::parse(readFile(world));
    w["players"][0]["tollgateid"] = unlock + 1;
    std::ofstream(world) << w.dump();

    const Outcome r = game(script("herocard.txt"), "h", "o2");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "o2/herocard.png"));
}

}  // namespace
}  // namespace gamerun
