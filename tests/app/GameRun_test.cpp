#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The real executable, headless, against its embedded stand-in server.
namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(GAME_BINARY_DIR) / "bin/game";
const fs::path kScripts = fs::path(GAME_SOURCE_DIR) / "tests/app/scripts";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gamerun_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game headless with the demo server on `storage`; stdout and stderr go to files.
    Outcome game(const std::string& args, const std::string& storage, const std::string& out) {
        static int n = 0;
        const fs::path so = dir / ("stdout" + std::to_string(++n)), se = dir / ("stderr" + std::to_string(n));
        const std::string cmd = kGame.string() + " --headless --demo --storage " + (dir / storage).string() +
                                " --out " + (dir / out).string() + " " + args + " >" + so.string() + " 2>" +
                                se.string();
        Outcome r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(so);
        r.err = readFile(se);
        return r;
    }
    std::string script(const char* name) const { return "--script " + (kScripts / name).string(); }

    fs::path dir;
};

}  // namespace

TEST_F(GameRun, RegistersThroughTheDialogThenLogsInAfterARestart) {
    const Outcome reg = game("--no-demo-account " + script("register.txt"), "s", "o1");
    ASSERT_EQ(reg.status, 0) << reg.err;
    EXPECT_EQ(reg.out.find("demo account"), std::string::npos) << reg.out;
    EXPECT_TRUE(fs::is_regular_file(dir / "s/demo-world.json"));
    const Outcome again = game("--no-demo-account " + script("login.txt"), "s", "o2");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find("login 'newbie@example.com' type 2: status 20"), std::string::npos) << again.err;
}

TEST_F(GameRun, FirstDemoRunRegistersReachesTheTownTheSameWayTwiceAndLaterRunsLogIn) {
    const Outcome first = game(script("town.txt"), "a", "oa");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("registered the demo account demo@example.com"), std::string::npos) << first.out;
    const Outcome other = game(script("town.txt"), "b", "ob");
    ASSERT_EQ(other.status, 0) << other.err;
    const std::string dump = readFile(dir / "oa/town-dump.txt");
    EXPECT_NE(dump.find("CityFace"), std::string::npos);
    EXPECT_EQ(dump, readFile(dir / "ob/town-dump.txt"));

    const Outcome later = game(script("town.txt") + " --dump " + (dir / "exit.txt").string(), "a", "oc");
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(later.out.find("registered"), std::string::npos) << later.out;
    EXPECT_NE(later.out.find("logging in automatically as demo@example.com"), std::string::npos) << later.out;
    EXPECT_NE(later.err.find("type 2: status 20"), std::string::npos) << later.err;
    EXPECT_NE(readFile(dir / "exit.txt").find("CityFace"), std::string::npos);
}

TEST_F(GameRun, FromTheTownToTheChapterMapAndAStagePanelAndBack) {
    const Outcome r = game(script("map.txt"), "m", "om");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "om/map.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "om/stage-panel.png"), 1000u);
}

TEST_F(GameRun, AFailedUntilExitsThreeWithItsLineAndTheFailureFiles) {
    const Outcome r = game(script("missing.txt"), "s", "o");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("missing.txt:2: until **/NoSuchControl: not found after 0.5 s"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("never reached"), std::string::npos);
    EXPECT_GT(fs::file_size(dir / "o/fail.png"), 1000u);
    EXPECT_NE(readFile(dir / "o/fail.txt").find(" Stage x=0 y=0 w=960 h=640"), std::string::npos);
}

TEST_F(GameRun, SavedAccountLogsInAutomaticallyAndItsPasswordIsWrittenNowhere) {
    const std::string password = "Zq7Secret";
    const Outcome r =
        game("--account Player@Example.com --password " + password + " " + script("town.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("login 'player@example.com' type 2: status 20"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("demo account"), std::string::npos);
    std::vector<std::string> texts{r.out, r.err};
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) texts.push_back(readFile(e.path()));
    for (const std::string& text : texts)
        for (const std::string& secret : {password, std::string("zq7secret")})
            EXPECT_EQ(text.find(secret), std::string::npos) << "the password shows in output or a file";
}

TEST_F(GameRun, ADamagedDemoWorldIsKeptAsideAndTheDemoStartsAgain) {
    fs::create_directories(dir / "s");
    std::ofstream(dir / "s/demo-world.json") << "{\"players\": [ {\"uid\": ";
    const Outcome r = game(script("town.txt"), "s", "o");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("demo-world.json.damaged"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir / "s/demo-world.json.damaged"), "{\"players\": [ {\"uid\": ");
    EXPECT_NE(readFile(dir / "s/demo-world.json").find("demo@example.com"), std::string::npos);
}

// The pile of an item type in the saved demo world's only player (0 when it has none).
static int savedPile(const fs::path& world, int type) {
    const auto doc = nlohmann::json::parse(readFile(world));
    int pile = 0;
    for (const auto& item : doc.at("players").at(0).at("items"))
        if (item.at("type") == type) pile += item.at("pile").get<int>();
    return pile;
}

TEST_F(GameRun, TheConsoleOpensWithCtrlShiftGAndItsItemCommandNeedsAllowGm) {
    const Outcome gm = game("--desktop --allow-gm " + script("console.txt"), "gm", "o1");
    ASSERT_EQ(gm.status, 0) << gm.err;
    EXPECT_NE(gm.err.find("GM item 10001"), std::string::npos) << gm.err;
    EXPECT_EQ(savedPile(dir / "gm/demo-world.json", 10001), 3);

    const Outcome plain = game("--desktop " + script("console.txt"), "plain", "o2");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.err.find("GM command refused"), std::string::npos) << plain.err;
    EXPECT_EQ(savedPile(dir / "plain/demo-world.json", 10001), 0);
}

TEST_F(GameRun, SignsInClaimsATaskAndBuysDiamondsWithTheTestStore) {
    const Outcome r = game(script("rewards.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"sign-in.png", "tasks.png", "vip.png", "vip-bought.png", "vip-benefits.png",
                             "first-recharge.png", "achievements.png", "achievements-growth.png"})
        EXPECT_TRUE(fs::is_regular_file(dir / "o" / shot)) << shot;
    const auto player = nlohmann::json::parse(readFile(dir / "s/demo-world.json")).at("players").at(0);
    EXPECT_EQ(player.at("recharged"), 60);
    EXPECT_EQ(player.at("vip"), 1);
    EXPECT_EQ(player.at("firstpay"), 1);
    EXPECT_EQ(player.at("signedDays"), nlohmann::json::array({1}));
    EXPECT_EQ(player.at("tasksDone"), nlohmann::json::array({5}));
}
