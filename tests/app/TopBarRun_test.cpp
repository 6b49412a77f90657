#include "GameRunFixture.h"

// The currency counters of the town through the real executable.
namespace gamerun {
namespace {

class TopBarRun : public GameRun {};

TEST_F(TopBarRun, TheCoinCounterSellsCoinsForDiamondsAndTheStaminaCounterAsksFirst) {
    ASSERT_EQ(game(script("town.txt"), "t", "o0").status, 0);
    editPlayer(dir / "t/demo-world.json", [](nlohmann::json& p) { p["tired"] = 40; });  // room for stamina
    const auto before = savedPlayer(dir / "t/demo-world.json");
    const Outcome r = game(script("top-bar.txt"), "t", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const auto after = savedPlayer(dir / "t/demo-world.json");
    EXPECT_EQ(after.at("coin").get<int>(), before.at("coin").get<int>() + 10000);
    EXPECT_EQ(after.at("diamond").get<int>(), before.at("diamond").get<int>() - 20);
}

// The stamina offer tells a purchase it cannot make before it asks about the price.
TEST_F(TopBarRun, TheStaminaCounterTellsAFullBarAndUsedPurchasesAtOnce) {
    ASSERT_EQ(game(script("town.txt"), "t", "o0").status, 0);
    const auto world = dir / "t/demo-world.json";
    struct Case {
        int tired, buys;
        const char* script;
    };
    for (const auto& c : {Case{100, 0, "stamina-full.txt"}, Case{10, 2, "stamina-used.txt"}}) {
        editPlayer(world, [&](nlohmann::json& p) {
            p["tired"] = c.tired;
            p["tiredBuys"] = c.buys;
        });
        const Outcome r = game(script(c.script), "t", "o");
        EXPECT_EQ(r.status, 0) << c.script << ": " << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    }
    EXPECT_EQ(savedPlayer(world).at("tiredBuys").get<int>(), 2) << "nothing was bought";
}

}  // namespace
}  // namespace gamerun
