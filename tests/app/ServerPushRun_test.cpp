#include <functional>
#include <regex>

#include "GameRunFixture.h"

// Screens that wait on the stand-in server's pushes and replies, through the real executable.
namespace gamerun {
namespace {

bool holds(const nlohmann::json& list, int value) {
    for (const auto& v : list)
        if (v.get<int>() == value) return true;
    return false;
}

class ServerPushRun : public GameRun {
protected:
    // A demo account made by a first run, then its saved world changed by `edit`.
    void prepare(const std::string& storage, const std::function<void(nlohmann::json&)>& edit) {
        ASSERT_EQ(game(script("town.txt"), storage, storage + "-o0").status, 0);
        editPlayer(dir / storage / "demo-world.json", edit);
    }
    // Every function seen, so that no unlock popup stands in the way; heroes at level 10.
    static void grown(nlohmann::json& p) {
        std::ifstream dispark(fs::path(GAME_SOURCE_DIR) / "content/demo/tables/dispark.json");
        p["duz"] = nlohmann::json::array();
        for (const auto& f : nlohmann::json::parse(dispark)) p["duz"].push_back({f.at("id"), 2});
        for (auto& h : p["heroes"]) h["level"] = 10;
    }
};

TEST_F(ServerPushRun, AnAchievementReachedMidSessionPopsUpAndIsClaimedWithoutARelogin) {
    const Outcome r = game("--desktop --allow-gm " + script("achievement.txt"), "a", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const auto p = savedPlayer(dir / "a/demo-world.json");
    EXPECT_EQ(p.at("heroes").size(), 3u);
    EXPECT_TRUE(holds(p.at("attainsDone"), 1)) << p.at("attainsDone").dump();
    // The overview tab: its title, the captions of its bars, and the reached row's looping clip.
    const std::string overview = readFile(dir / "o/achievements.txt");
    const auto dlg = overview.find("AchievementDlg AchievementDlg");
    ASSERT_NE(dlg, std::string::npos);
    EXPECT_NE(overview.find("texture=ui_rongyuzhidi_taitou_wenzi", dlg), std::string::npos);
    for (const char* tab : {"tab_1 TabButton", "tab_2 TabButton", "tab_3 TabButton", "tab_4 TabButton"})
        EXPECT_NE(overview.find(tab, dlg), std::string::npos) << tab;
    for (const char* caption :
         {"Progress1 TextField [^\n]*text=\"All\"", "Progress2 TextField [^\n]*text=\"Growth\"",
          "Progress3 TextField [^\n]*text=\"Battles\"", "Progress4 TextField [^\n]*text=\"Items\""})
        EXPECT_TRUE(std::regex_search(overview.substr(dlg), std::regex(caption))) << caption;
    const auto reached = overview.find("text=\"Collector\"", dlg),
               ahead = overview.find("text=\"Veteran\"", dlg);
    ASSERT_NE(reached, std::string::npos);
    ASSERT_NE(ahead, std::string::npos);
    ASSERT_LT(reached, ahead);
    EXPECT_NE(overview.substr(reached, ahead - reached).find("selectIco SpriterClip"), std::string::npos);
    EXPECT_EQ(overview.substr(ahead, overview.find("popUps", ahead) - ahead).find("selectIco"),
              std::string::npos);
    // The growth tab's own list holds the reached achievement; the overview hides.
    const std::string growth = readFile(dir / "o/achievements-growth.txt");
    EXPECT_TRUE(std::regex_search(growth, std::regex("- Overall [^\\n]* hidden\\n")));
    const auto list = growth.find("- TaskList x=116");
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(growth.find("text=\"Collector\"", list), std::string::npos);
}

TEST_F(ServerPushRun, AMountedGemShowsTheServersValueAndCostsCoins) {
    prepare("g", [](nlohmann::json& p) {
        grown(p);
        p["tollgateid"] = 20;
        p["coin"] = 100000;
        const int next = p.value("nextItemId", 1);
        // Armour of quality 3 with two empty sockets, and one ruby orb.
        p["items"].push_back({{"id", 100000 + next}, {"type", 100012}, {"isEquip", true}, {"socketsNum", 2}});
        p["items"].push_back({{"id", next + 1}, {"type", 2001}, {"pile", 1}, {"level", 1}});
        p["nextItemId"] = next + 2;
    });
    const Outcome r = game(script("gems.txt"), "g", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const auto p = savedPlayer(dir / "g/demo-world.json");
    EXPECT_EQ(p.at("coin").get<int>(), 100000 - 200);
    bool mounted = false;
    for (const auto& item : p.at("items")) {
        EXPECT_NE(item.at("type").get<int>(), 2001) << "the orb left the bag";
        if (item.at("type").get<int>() == 100012) {
            mounted = item.at("gems") == nlohmann::json::array({2001}) &&
                      item.at("gemValues") == nlohmann::json::array({44});
        }
    }
    EXPECT_TRUE(mounted);
}

TEST_F(ServerPushRun, TheLoginAnnouncementReachesTheChatsSystemChannel) {
    prepare("c", grown);
    const Outcome r = game(script("announcement.txt"), "c", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const std::string tree = readFile(dir / "o/chat-system.txt");
    // A row of the chat's panel, not the marquee, holds the whole announcement: the row's text ends with it.
    bool row = false;
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);)
        if (line.find("txt_row ") != std::string::npos &&
            line.find("welcome to the demo realm!</B>") != std::string::npos)
            row = true;
    EXPECT_TRUE(row) << tree.substr(0, 2000);
}

TEST_F(ServerPushRun, TheShareTaskIsClaimedOnlyAfterTheServerCountedTheShare) {
    const Outcome r = game(script("share.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const auto p = savedPlayer(dir / "s/demo-world.json");
    EXPECT_TRUE(holds(p.at("tasksDone"), 6)) << p.at("tasksDone").dump();
}

}  // namespace
}  // namespace gamerun
