#include <functional>
#include <sstream>

#include "GameRunFixture.h"

// What a player meets around a battle, through the real executable: notice codes as text, the task
// dialog after a win, the result dialogs gone once left, and the device's push registration.
namespace gamerun {

namespace {

std::vector<std::string> linesWith(const std::string& text, const std::string& what) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(what) != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace

TEST_F(GameRun, ANoticeCodeShowsItsTextAndATaskFinishedInTheFightOpensItsDialogAfterTheWin) {
    const Outcome r = game(script("after-battle.txt"), "a", "oa");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "oa/notice-code.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "oa/win-task.png"), 1000u);
}

// The strengthen task is finished in the town, so the next won battle does not offer the task dialog;
// no other task is doable then (the sharing one is done), so nothing else could open it.
TEST_F(GameRun, ATaskFinishedInTheTownOpensNoTaskDialogAfterTheNextWonBattle) {
    const Outcome gm = game("--desktop --allow-gm " + script("smithy-gm.txt"), "s", "o0");
    ASSERT_EQ(gm.status, 0) << gm.err;
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 4;
        p["tasksDone"] = {1, 2, 3, 6};
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("town-task.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_NE(r.err.find("task done 4"), std::string::npos) << r.err;
}

// A hard-mode dungeon stage (id above 20000) still belongs to the dungeons: the result names them and
// leads back to the dungeon map.
TEST_F(GameRun, AHardModeDungeonBattleReturnsToTheDungeonMap) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 7;
        p["stars"] = {{1001, 7}};
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("dungeon-hard.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
}

// "Veteran" (50 battles fought) is reached by the stage fight: it waits for the fight's end, shows
// over the win dialog, and is claimed from the achievements without a re-login.
TEST_F(GameRun, AnAchievementReachedInAFightPopsUpOverTheWinDialogAndIsClaimed) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    const fs::path world = dir / "s/demo-world.json";
    editPlayer(world, [](nlohmann::json& p) { p["battles"] = 49; });

    const Outcome r = game(script("achievement-battle.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_GT(fs::file_size(dir / "o1/win-achievement.png"), 1000u);
    const auto p = savedPlayer(world);
    EXPECT_EQ(p.at("battles").get<int>(), 50);
    bool claimed = false;
    for (const auto& id : p.at("attainsDone")) claimed = claimed || id.get<int>() == 5;
    EXPECT_TRUE(claimed) << p.at("attainsDone").dump();
}

TEST_F(GameRun, AfterAnArenaDefeatTheArenaClosesOntoTheTownWithoutTheLoseDialog) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    const int point = unlockPoint(7);  // the arena
    ASSERT_GT(point, 0);
    const fs::path world = dir / "s/demo-world.json";
    editPlayer(world, [point](nlohmann::json& p) { p["tollgateid"] = point + 1; });

    const Outcome r = game(script("arena-defeat.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(dir / "o1/arena-closed.png"));
}

// Arena fights of a player in the town who has reached the arena and seen every function.
class ArenaFight : public GameRun {
protected:
    // The saved world, with `more` applied to the player.
    fs::path arenaWorld(const std::function<void(nlohmann::json&)>& more = {}) {
        EXPECT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
        const int point = unlockPoint(7);  // the arena
        EXPECT_GT(point, 0);
        const fs::path world = dir / "s/demo-world.json";
        editPlayer(world, [&](nlohmann::json& p) {
            p["tollgateid"] = point + 1;
            allFunctionsSeen(p);
            if (more) more(p);
        });
        return world;
    }
};

// An arena challenge opens the formation over the field as a stage fight does; closing it leads to the
// town with the arena open and uses no fight, and a second challenge fought from it uses one.
TEST_F(ArenaFight, ClosingTheArenaFormationReturnsToTheArenaAndTheNextChallengeIsFought) {
    const fs::path world = arenaWorld();
    const Outcome r = game(script("arena-cancel.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    const auto p = savedPlayer(world);
    EXPECT_EQ(p.at("arenaChances"), 4);
    EXPECT_EQ(p.at("arenaReports").size(), 1u);
}

// A won arena fight pays honour and items: the win dialog lists the fighters
// and the items, one tile each.
TEST_F(ArenaFight, AWonArenaFightShowsItsItemsInTheWinDialog) {
    const fs::path world = arenaWorld([](nlohmann::json& p) {
        for (auto& h : p["heroes"]) h["hp"] = h["attack"] = h["defend"] = 1000000;
    });

    const Outcome r = game(script("arena-win.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_GT(fs::file_size(dir / "o1/arena-win.png"), 1000u);
}

TEST_F(GameRun, TheDeviceTokenIsRegisteredBeforeAndAfterTheLogin) {
    const Outcome r = game(script("to-town.txt"), "p", "op");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto regs = linesWith(r.err, "devserver: push registration");
    // The login scene subscribes before any login, the game loading scene again after it; no more.
    ASSERT_EQ(regs.size(), 2u) << r.err;
    for (const auto& line : regs) {
        EXPECT_NE(line.find("pid=standin-"), std::string::npos) << line;
        EXPECT_NE(line.find("packid=com.korvaa.lufien.google"), std::string::npos) << line;
    }
    EXPECT_NE(regs[0].find("rid=null"), std::string::npos) << regs[0];
    EXPECT_EQ(regs[1].find("rid=null"), std::string::npos) << regs[1];
    EXPECT_EQ(regs[1].find("sid=0"), std::string::npos) << regs[1];
}

}  // namespace gamerun
