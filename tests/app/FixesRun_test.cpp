#include "GameRunFixture.h"

// Faults a player met through the real executable: the formation's cells, the launcher's start, the
// arena's fight purchase and the magic orbs' swallowing.
namespace gamerun {

// A second hero beside the starting one, nobody seated, on a stage without help heroes.
TEST_F(GameRun, AHeroPickedForTheMiddleCellStandsThereAndAnotherPickedForItTakesItsPlace) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    const fs::path world = dir / "s/demo-world.json";
    editPlayer(world, [](nlohmann::json& p) {
        p["tollgateid"] = 7;
        for (auto& h : p["heroes"]) h["seat"] = 0;
        nlohmann::json second = p["heroes"][0];
        second["id"] = 2;
        second["type"] = 30001;
        p["heroes"].push_back(second);
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("formation-cell.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    // The fight sent the line-up: the second hero on the middle cell's seat, the first back in the list.
    const auto saved = savedPlayer(world);
    for (const auto& h : saved.at("heroes"))
        EXPECT_EQ(h.at("seat").get<int>(), h.at("id").get<int>() == 2 ? 15 : 0) << h.dump();
}

}  // namespace gamerun

namespace gamerun {

TEST_F(GameRun, AtVipZeroWithNoArenaFightsLeftTheOfferBuysTheFiveFightsItNames) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    const int point = unlockPoint(7);  // the arena
    ASSERT_GT(point, 0);
    const fs::path world = dir / "s/demo-world.json";
    int diamonds = 0;
    editPlayer(world, [&](nlohmann::json& p) {
        p["tollgateid"] = point + 1;
        p["vip"] = 0;
        p["arenaChances"] = 0;
        p["arenaBuys"] = 0;
        p["diamond"] = diamonds = 100;
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("arena-buy.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    const auto p = savedPlayer(world);
    EXPECT_EQ(p.at("arenaChances"), 5);
    EXPECT_EQ(p.at("arenaBuys"), 1);
    EXPECT_EQ(p.at("diamond"), diamonds - 30);
}

}  // namespace gamerun

namespace gamerun {

// A fresh storage folder: the packaged list of the asset build (version 1) is read, the demo's
// stand-in answers the asset check, and the game starts; so it does again at the next start.
TEST_F(GameRun, TheLauncherStartsTheGameFromAFreshStorageFolderWithThePackagedList) {
    for (const char* out : {"o1", "o2"}) {
        const Outcome r = game("--launcher " + script("launcher-login.txt"), "s", out);
        ASSERT_EQ(r.status, 0) << out << r.err << readFile(dir / out / "fail.txt").substr(0, 400);
        EXPECT_NE(r.err.find("update tables filled (version 1)"), std::string::npos) << r.err;
    }
}

// A stored list of version 1: beside the packaged list the storage folder's updated files go once
// (its own store and world stay); read in place of a missing packaged list it is used, not deleted.
TEST_F(GameRun, AStoredListOfVersionOneNeverLeavesTheLauncherWithoutAList) {
    const std::string stale = "1\r\nhttp://127.0.0.1:8180/mst/check_assets.php\r\nui/stale.txt 00\r\n";
    auto storeList = [&] {
        fs::create_directories(dir / "s/ui");
        std::ofstream(dir / "s/update.txt", std::ios::binary) << stale;
        std::ofstream(dir / "s/ui/stale.txt") << "old";
    };
    storeList();
    Outcome r = game("--launcher " + script("launcher-login.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_FALSE(fs::exists(dir / "s/update.txt"));
    EXPECT_FALSE(fs::exists(dir / "s/ui/stale.txt"));
    EXPECT_TRUE(fs::exists(dir / "s/demo-world.json"));

    const std::string noList = assetsWithout(dir / "assets", "update.txt");
    for (const char* out : {"o2", "o3"}) {
        storeList();
        r = game(noList + "--launcher " + script("launcher-login.txt"), "s", out);
        ASSERT_EQ(r.status, 0) << out << r.err << readFile(dir / out / "fail.txt").substr(0, 400);
        EXPECT_EQ(readFile(dir / "s/update.txt"), stale) << out;
    }
}

}  // namespace gamerun

namespace gamerun {

// Two fresh orbs of quality 1 (level 0, as stages drop them), then one of a level the table lacks.
TEST_F(GameRun, LevelZeroOrbsAreSwallowedAndAnOrbOfAnUnknownLevelGetsATipInThePlayersWords) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    const fs::path world = dir / "s/demo-world.json";
    auto orbs = [&](const std::vector<std::pair<int, int>>& typeLevels) {
        editPlayer(world, [&](nlohmann::json& p) {
            p["tollgateid"] = 20;
            p["coin"] = 100000;
            p["items"] = nlohmann::json::array();
            int id = 901;
            for (auto [type, level] : typeLevels)
                p["items"].push_back({{"id", id++}, {"type", type}, {"level", level}, {"pile", 1}});
            p["nextItemId"] = 1000;
            allFunctionsSeen(p);
        });
    };
    orbs({{2001, 0}, {2006, 0}});
    Outcome r = game(script("orb-swallow.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    // The level-0 row: the fodder gave 10 experience for 25 coins.
    auto p = savedPlayer(world);
    EXPECT_EQ(p.at("coin"), 100000 - 25);
    ASSERT_EQ(p.at("items").size(), 1u);
    EXPECT_EQ(p.at("items")[0].at("level"), 0);
    EXPECT_EQ(p.at("items")[0].at("exp"), 10);

    orbs({{2001, 77}});
    r = game(script("orb-unknown.txt"), "s", "o2");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o2/fail.txt").substr(0, 400);
}

}  // namespace gamerun
