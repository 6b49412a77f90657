#include "GameRunFixture.h"

namespace gamerun {
namespace {

int carriedEquipment(const nlohmann::json& player) {
    int n = 0;
    for (const auto& item : player.at("items"))
        n += item.value("isEquip", false) && item.value("equip", 0) == 0;
    return n;
}

int countOf(const nlohmann::json& player, int type) {
    int n = 0;
    for (const auto& item : player.at("items"))
        if (item.at("type").get<int>() == type) n += item.value("pile", 1);
    return n;
}

// Forging from the bag's item popup, the smithy closed: a refusal of the server is told to the player.
TEST_F(GameRun, ARefusedForgeFromTheBagsItemPopupIsTold) {
    const Outcome gm = game("--desktop --allow-gm " + script("bag-forge-gm.txt"), "s", "o0");
    ASSERT_EQ(gm.status, 0) << gm.err;
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) { p["bagequ"] = carriedEquipment(p); });

    const Outcome r = game(script("bag-forge.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_TRUE(fs::is_regular_file(dir / "o1/bag-forge-full.png"));
    const nlohmann::json after = savedPlayer(dir / "s/demo-world.json");
    EXPECT_EQ(countOf(after, 100012), 1);  // nothing made, nothing taken
    EXPECT_EQ(countOf(after, 10001), 5);
}

}  // namespace
}  // namespace gamerun
