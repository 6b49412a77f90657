/*
 * Starts the built game with a named script per run and judges it from outside: by exit status,
 * output text, screenshots, display-tree dumps and the player saved in demo-world.json. Runs that
 * share a storage name share that saved world, so a test can play once to create the account, edit
 * the JSON while no game runs, play again and read the result. Early runs are mostly checked with
 * ASSERT, because later steps rest on their world. The fixture's game() also adds failures for
 * layout faults it finds, so a test can fail although its own checks hold.
 */
#include <regex>
#include <sstream>

#include "DumpNodes.h"
#include "GameRunFixture.h"

namespace {
using namespace gamerun;
}  // namespace

// Both runs use the storage "s": the account the first one registers is the one the second logs in
// with. The folder around it is emptied before each test, so a leftover account cannot make the
// login pass.
TEST_F(GameRun, RegistersThroughTheDialogThenLogsInAfterARestart) {
    const Outcome reg = game("--no-demo-account " + script("register.txt"), "s", "o1");
    ASSERT_EQ(reg.status, 0) << reg.err;
    EXPECT_EQ(reg.out.find("demo account"), std::string::npos) << reg.out;
    EXPECT_TRUE(fs::is_regular_file(dir / "s/demo-world.json"));
    const Outcome again = game("--no-demo-account " + script("login.txt"), "s", "o2");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find("login 'newbie@example.com' type 2: status 20"), std::string::npos) << again.err;
}

// Storages "a" and "b" are both new, so the first two runs each register from nothing and can be
// compared; the later runs go back to "a", where the account already exists.
TEST_F(GameRun, FirstDemoRunRegistersReachesTheTownTheSameWayTwiceAndLaterRunsLogIn) {
    const Outcome first = game(script("town.txt"), "a", "oa");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("registered the demo account demo@example.com"), std::string::npos) << first.out;
    const Outcome other = game(script("town.txt"), "b", "ob");
    ASSERT_EQ(other.status, 0) << other.err;
    const std::string dump = readFile(dir / "oa/town-dump.txt");
    EXPECT_NE(dump.find("CityFace"), std::string::npos);
    // The whole dumps are compared as text, so anything in the town that depends on the clock, an
    // unseeded random number or the storage path would break this check.
    EXPECT_EQ(dump, readFile(dir / "ob/town-dump.txt"));

    // The fixture swaps only the script path, up to the next space, for its own copy and keeps the
    // rest of the arguments, so options may stand before or after the script.
    const Outcome later = game(script("town.txt") + " --dump " + (dir / "exit.txt").string(), "a", "oc");
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(later.out.find("registered"), std::string::npos) << later.out;
    EXPECT_NE(later.out.find("logging in automatically as demo@example.com"), std::string::npos) << later.out;
    EXPECT_NE(later.err.find("type 2: status 20"), std::string::npos) << later.err;
    EXPECT_NE(readFile(dir / "exit.txt").find("CityFace"), std::string::npos);

    const Outcome loading = game(script("loading-tip.txt"), "a", "od");
    // readFile gives an empty string for a file that is not there, so adding fail.txt to the
    // message does no harm when the run left none.
    EXPECT_EQ(loading.status, 0) << loading.err << readFile(dir / "od/fail.txt").substr(0, 400);
}

TEST_F(GameRun, FromTheTownToTheChapterMapAndAStagePanelAndBack) {
    const Outcome r = game(script("map.txt"), "m", "om");
    ASSERT_EQ(r.status, 0) << r.err;
    // A missing screenshot fails here too: file_size throws, and the test ends with that
    // exception. The size only shows that a picture of some substance was written; nothing looks
    // at its pixels.
    EXPECT_GT(fs::file_size(dir / "om/map.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "om/stage-panel.png"), 1000u);
}

TEST_F(GameRun, AStageFightOfTheFirstChapterPlaysToTheWinDialogAndBackToTheMap) {
    const Outcome r = game(script("battle.txt"), "f", "of");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "of/formation.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "of/battle.png"), 1000u);
    // This picture exists only if the script got as far as its shot, so it backs up the exit
    // status as a sign that the fight reached its end.
    EXPECT_GT(fs::file_size(dir / "of/win.png"), 1000u);
    // The stand-in server's record names only seats that fight and skills it knows.
    EXPECT_EQ(r.err.find("[battle] record:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("landed no hit"), std::string::npos) << r.err;
    // Every effect sound the battle loads is there.
    EXPECT_EQ(r.err.find("file not found"), std::string::npos) << r.err;
    EXPECT_GT(fs::file_size(dir / "of/story.png"), 1000u);
}

TEST_F(GameRun, TheGuideLeadsANewAccountThroughTheFormationIntoTheFirstBattleAndBack) {
    // The last argument leaves out --no-guide, which the fixture otherwise adds to every run;
    // without it the new-player guide would not be there to follow.
    const Outcome r = game(script("guide.txt"), "g", "og", true);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"guide-town.png", "guide-hall.png", "formation.png", "guide-mask.png",
                             "guide-win.png", "guide-map.png"})
        EXPECT_GT(fs::file_size(dir / "og" / shot), 1000u) << shot;
    // The stand-in server kept the growth of the last report: the next login starts no guide.
    EXPECT_NE(readFile(dir / "g/demo-world.json").find("\"progress\": 10"), std::string::npos);

    // On the formation's line-up button the finger touches the button below its caption.
    const auto nodes = nodesOf(readFile(dir / "og/guide-auto.txt"));
    // childOf gives an index into the flat list of dumped nodes, or npos. All three are checked
    // before use, because the arithmetic below would otherwise wrap around and read outside the
    // list.
    const std::size_t mask = childOf(nodes, "NewGuideMask"), finger = childOf(nodes, "effect_bigfinger"),
                      button = childOf(nodes, "auto__Scale9Button");
    ASSERT_NE(mask, std::string::npos);
    ASSERT_NE(finger, std::string::npos);
    ASSERT_NE(button, std::string::npos);
    // Two quads are read at fixed places after the mask, so a change in the order in which the
    // mask adds its children has to be followed here.
    ASSERT_GT(nodes.size(), mask + 3);
    const Node &left = nodes[mask + 2], &right = nodes[mask + 3];  // the dark quads beside the hole
    // The hole is the gap between the two quads, at their common height. The left quad is taken to
    // start at x 0, so its width is the hole's left edge: a left quad 300 wide and a right one at
    // x 420 give a hole at 300 that is 120 wide.
    const double hx = left.w, hy = left.y, hw = right.x - left.w, hh = left.h;
    // The caption is taken to be the first node after the button that is marked as inked. The
    // bound on the loop and the ASSERT after it cover a dump with no such node.
    std::size_t caption = button + 1;
    while (caption < nodes.size() && !nodes[caption].inked) ++caption;
    ASSERT_LT(caption, nodes.size());
    const Node& c = nodes[caption];
    // A clip piece's x, y is its pivot: the ring's centre, the fingertip.
    for (const char* piece : {"finger_tip", "finger_ring"}) {
        const std::size_t at = childOf(nodes, piece, finger);
        ASSERT_NE(at, std::string::npos) << piece;
        // The piece's position is relative to the finger, so the two are added. A plain sum is
        // right only while the finger itself is neither scaled nor turned.
        const double px = nodes[finger].x + nodes[at].x, py = nodes[finger].y + nodes[at].y;
        // A box of half a unit stands for the point. It has to touch the hole but miss the ink of
        // the caption, whose offsets ix and iy are counted from the hole's corner; touching the
        // button alone would not be enough.
        EXPECT_TRUE(overlaps(px, py, 0.5, 0.5, hx, hy, hw, hh)) << piece << " off the button";
        EXPECT_FALSE(overlaps(px, py, 0.5, 0.5, hx + c.ix, hy + c.iy, c.iw, c.ih))
            << piece << " on the caption";
    }
}

TEST_F(GameRun, ABestClearWatchedFromTheFormationPlaysAndThenEntersTheStage) {
    const Outcome r = game(script("video.txt"), "v", "ov");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "ov/videos.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "ov/video.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "ov/entry.png"), 1000u);
    EXPECT_EQ(r.err.find("[battle] record:"), std::string::npos) << r.err;

    // Each row's portrait sits 6 inside its 84-unit back and ring, whatever size the ring is drawn at.
    const auto nodes = nodesOf(readFile(dir / "ov/videos.txt"));
    const std::size_t panel = childOf(nodes, "view_rank");
    ASSERT_NE(panel, std::string::npos);
    for (const char* portrait : {"ico_hero0", "ico_hero1", "ico_hero2"}) {
        const std::size_t at = childOf(nodes, portrait, panel);
        ASSERT_NE(at, std::string::npos) << portrait;
        // The dump lists a row's back just before the portrait and its ring just after it, so the
        // neighbours in the list are the two frames. Should the portrait be at index 0, the
        // subtraction wraps to a huge number, which the ASSERT below stops.
        for (const std::size_t ring : {at - 1, at + 1}) {
            ASSERT_LT(ring, nodes.size());
            const Node &p = nodes[at], &f = nodes[ring];
            // rfind with position 0 matches only at the start of the name, so both frame pictures
            // pass whatever follows the common prefix.
            EXPECT_EQ(f.name.rfind("ui_touxiangdi01_0", 0), 0u) << f.name;
            EXPECT_DOUBLE_EQ(f.w, 84) << portrait << " " << f.name;
            EXPECT_DOUBLE_EQ(f.h, 84) << portrait << " " << f.name;
            // With a frame at x 100 the portrait has to stand at x 106. Position and size are
            // checked separately, so a ring drawn at another scale cannot hide a shifted portrait.
            EXPECT_DOUBLE_EQ(p.x - f.x, 6) << portrait << " " << f.name;
            EXPECT_DOUBLE_EQ(p.y - f.y, 6) << portrait << " " << f.name;
        }
    }
}

TEST_F(GameRun, TheSettingsLogOutBackToTheServerSelection) {
    const Outcome r = game(script("logout.txt"), "l", "ol");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "ol/settings.png"), 1000u);
    EXPECT_GT(fs::file_size(dir / "ol/after-logout.png"), 1000u);
}

// The one test here that wants a run to fail: it fixes the exit status, the message and the files
// that the other tests print when they go wrong.
TEST_F(GameRun, AFailedUntilExitsThreeWithItsLineAndTheFailureFiles) {
    const Outcome r = game(script("missing.txt"), "s", "o");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("missing.txt:2: until **/NoSuchControl: not found after 0.5 s"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("never reached"), std::string::npos);
    EXPECT_GT(fs::file_size(dir / "o/fail.png"), 1000u);
    EXPECT_NE(readFile(dir / "o/fail.txt").find(" Stage x=0 y=0 w=960 h=640"), std::string::npos);
}

// The account is given in mixed case and has to show up in lower case in the login line. The
// password is therefore searched for as typed and in lower case, in case it goes the same way.
TEST_F(GameRun, SavedAccountLogsInAutomaticallyAndItsPasswordIsWrittenNowhere) {
    const std::string password = "Zq7Secret";
    const Outcome r =
        game("--account Player@Example.com --password " + password + " " + script("town.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("login 'player@example.com' type 2: status 20"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("demo account"), std::string::npos);
    std::vector<std::string> texts{r.out, r.err};
    // The walk covers everything the run left under the test's folder: the saved world, the output
    // files, the captured output and the copied script. It has to happen before TearDown deletes
    // them.
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) texts.push_back(readFile(e.path()));
    for (const std::string& text : texts)
        for (const std::string& secret : {password, std::string("zq7secret")})
            EXPECT_EQ(text.find(secret), std::string::npos) << "the password shows in output or a file";
}

TEST_F(GameRun, ADamagedDemoWorldIsKeptAsideAndTheDemoStartsAgain) {
    // The fixture creates only the test's own folder, so the storage has to be made before a file
    // can be put in it.
    fs::create_directories(dir / "s");
    // The JSON breaks off in the middle of an object, so it cannot be parsed. The unnamed stream
    // closes at the end of this statement, which puts the bytes on disk before the game starts.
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
    // One type may be spread over several entries, so their piles are added up: entries of 2 and 1
    // give 3.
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

    // Same script and options except --allow-gm, on a storage of its own. With the first run's
    // storage the three items given there would still be counted below.
    const Outcome plain = game("--desktop " + script("console.txt"), "plain", "o2");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.err.find("GM command refused"), std::string::npos) << plain.err;
    EXPECT_EQ(savedPile(dir / "plain/demo-world.json", 10001), 0);
}

TEST_F(GameRun, TheHeroHallEquipsAutomaticallyAndAdvancesQualityAgainstTheStandInServer) {
    const Outcome gm = game("--desktop --allow-gm " + script("hero-gm.txt"), "h", "o1");
    ASSERT_EQ(gm.status, 0) << gm.err;
    const nlohmann::json before = savedPlayer(dir / "h/demo-world.json");
    ASSERT_EQ(before.at("heroes").size(), 1u);
    // Read after the console run, so whatever coins that gave are already in the starting amount
    // and only the hall's spending shows in the difference.
    const int coins = before.at("coin").get<int>();

    const Outcome hall = game(script("hero-hall.txt"), "h", "o2");
    ASSERT_EQ(hall.status, 0) << hall.err << readFile(dir / "o2/fail.txt").substr(0, 400);
    for (const char* shot : {"hall-equip.png", "hall-equipped.png", "hall-advance.png", "hall-advanced.png",
                             "hall-star.png", "hall-exp.png"})
        EXPECT_TRUE(fs::is_regular_file(dir / "o2" / shot)) << shot;

    const nlohmann::json after = savedPlayer(dir / "h/demo-world.json");
    const auto& hero = after.at("heroes").at(0);
    EXPECT_EQ(hero.at("quality").get<int>(), 2);                // advanced once
    // The list counts from 0, so index 1 is seat 2; a 0 there means that nothing is worn.
    EXPECT_NE(hero.at("items").at(1).get<int>(), 0);            // the necklace went on seat 2
    EXPECT_EQ(after.at("coin").get<int>(), coins - 500);        // the price of the first advance
    EXPECT_EQ(savedPile(dir / "h/demo-world.json", 10001), 0);  // its four stones are spent
}

// The console gives a title; the title seat's guide puts it on, takes it off and puts it on again.
TEST_F(GameRun, TheTitleSeatGuidePutsATitleOnAgainstTheStandInServer) {
    const Outcome gm = game("--desktop --allow-gm " + script("title-gm.txt"), "ti", "o1");
    ASSERT_EQ(gm.status, 0) << gm.err;
    const Outcome run = game(script("title.txt"), "ti", "o2");
    ASSERT_EQ(run.status, 0) << run.err << readFile(dir / "o2/fail.txt").substr(0, 400);
    for (const char* shot : {"title-guide.png", "title-equipped.png"})
        EXPECT_TRUE(fs::is_regular_file(dir / "o2" / shot)) << shot;
    const nlohmann::json after = savedPlayer(dir / "ti/demo-world.json");
    // The seat holds the id of an item, not its type. The id has to be looked up among the
    // player's items below to learn what is worn, and an id found nowhere leaves isTitle false.
    const int worn = after.at("heroes").at(0).at("items").at(4).get<int>();
    ASSERT_NE(worn, 0);
    bool isTitle = false;
    for (const auto& item : after.at("items"))
        if (item.at("id").get<int>() == worn) isTitle = item.at("type").get<int>() == 100501;
    EXPECT_TRUE(isTitle);
}

// The demo account, moved on to stage 20 with a full purse in its saved world, recruits in the tavern:
// the recruited offer and the hired mercenary are the account's heroes afterwards.
TEST_F(GameRun, FromTheTownToTheTavernRefreshRecruitHireAndDraw) {
    const Outcome first = game(script("town.txt"), "t", "o1");
    ASSERT_EQ(first.status, 0) << first.err;
    const fs::path world = dir / "t/demo-world.json";
    nlohmann::json w = nlohmann::json::parse(readFile(world));
    auto& player = w["players"][0];
    player["tollgateid"] = 20;
    player["coin"] = 200000;
    player["diamond"] = 5000;
    // Counted before the second run, because new heroes are expected at the end of the list. With
    // one hero at the start the list must grow to three, and index 1 is the recruit.
    const std::size_t heroes = player["heroes"].size();
    std::ofstream(world) << w.dump();

    const Outcome r = game(script("tavern.txt"), "t", "o2");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"offers.png", "mercenaries.png", "wheel.png", "atlas.png"})
        EXPECT_TRUE(fs::exists(dir / "o2" / shot)) << shot;
    const nlohmann::json after = nlohmann::json::parse(readFile(world));
    std::vector<int> types;
    for (const auto& h : after["players"][0]["heroes"]) types.push_back(h["type"].get<int>());
    // ASSERT rather than EXPECT, since the next check indexes the list at the old count and would
    // read past its end if nobody had joined.
    ASSERT_EQ(types.size(), heroes + 2) << "one recruit and one mercenary";
    EXPECT_EQ(types[heroes], 30004) << "the first offer after the free refresh";
    EXPECT_EQ(after["players"][0]["tavernRefreshes"], 1);
    EXPECT_EQ(after["players"][0]["diamond"].get<int>() < 5000, true) << "the mercenary costs diamonds";
}

// A mercenary whose hero the account owns already gives that hero's souls, and the reveal shows the souls.
TEST_F(GameRun, HiringAMercenaryWhoseHeroIsOwnedRevealsItsSouls) {
    ASSERT_EQ(game(script("to-town.txt"), "t", "o0").status, 0);
    editPlayer(dir / "t/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 20;
        p["diamond"] = 5000;
        allFunctionsSeen(p);
        // The first mercenary's hero joined the account earlier.
        nlohmann::json brynn = p["heroes"][0];
        // The copy takes over every field of an existing hero, so the id has to be replaced by an
        // unused one and the counter moved on afterwards: a counter of 2 gives the copy id 2 and
        // becomes 3. Seat 0 keeps the copy out of the formation.
        brynn["id"] = p["nextHeroId"];
        brynn["type"] = 30002;
        brynn["seat"] = 0;
        p["nextHeroId"] = p["nextHeroId"].get<int>() + 1;
        p["heroes"].push_back(brynn);
    });
    const Outcome r = game(script("tavern-souls.txt"), "t", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const auto player = savedPlayer(dir / "t/demo-world.json");
    int brynns = 0;
    for (const auto& h : player.at("heroes")) brynns += h.at("type").get<int>() == 30002 ? 1 : 0;
    // The hero added by hand must stay the only one of its type; a second would mean that the hire
    // had added a hero instead of souls.
    EXPECT_EQ(brynns, 1);
}

TEST_F(GameRun, OrbsAreDrawnAndSwallowedTheWheelSpinsAndTheShopSells) {
    ASSERT_EQ(game(script("town.txt"), "w", "o0").status, 0);
    // The player of the saved world past stage 20 with coins and diamonds, every function seen.
    const fs::path world = dir / "w/demo-world.json";
    auto j = nlohmann::json::parse(readFile(world));
    std::ifstream dispark(fs::path(GAME_SOURCE_DIR) / "content/demo/tables/dispark.json");
    const auto functions = nlohmann::json::parse(dispark);
    int luck = 0;
    for (auto& p : j.at("players")) {
        p["tollgateid"] = 20;
        p["coin"] = 100000;
        p["diamond"] = 1000;
        // Kept from before the run for the comparison at the end; a world saved without the field
        // counts as 0.
        luck = p.value("luck", 0);
        p["duz"] = nlohmann::json::array();
        for (const auto& f : functions) p["duz"].push_back({f.at("id"), 2});
    }
    std::ofstream(world) << j.dump();

    const Outcome r = game(script("orbshop.txt"), "w", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"orbs-drawn.png", "orbs-fodder.png", "orbs-swallowed.png", "shop.png",
                             "lucky.png", "lucky-rank.png"})
        EXPECT_GT(fs::file_size(dir / "o" / shot), 1000u) << shot;
    const auto after = nlohmann::json::parse(readFile(world)).at("players").at(0);
    // Three draws at level 1 for 1000 coins, one at level 2 for 2000, a swallow of one orb for 50.
    EXPECT_EQ(after.at("coin").get<int>(), 100000 - 5000 - 50);
    // Lucky stars for 20 diamonds; the spin spent one.
    EXPECT_EQ(after.at("diamond").get<int>(), 1000 - 20);
    // Back at the starting value, so the stars gained and the star spent have to balance.
    EXPECT_EQ(after.at("luck").get<int>(), luck);
    int orbs = 0, grown = 0;
    for (const auto& item : after.at("items")) {
        const int type = item.at("type").get<int>();
        if (type < 2001 || type > 2010) continue;
        ++orbs;
        // An orb without an exp or level field counts as new: the defaults are 0 and 1.
        if (item.value("exp", 0) > 0 || item.value("level", 1) > 1) ++grown;
    }
    // Four draws less the one swallowed leave three, and only the orb that swallowed it has grown.
    EXPECT_EQ(orbs, 3);
    EXPECT_EQ(grown, 1);
}

// The shop's second tab holds the strengthen stones and its third the other goods, each offer under one of
// them.
TEST_F(GameRun, TheShopsStonesAndOthersTabsEachShowTheirOwnGoods) {
    ASSERT_EQ(game(script("to-town.txt"), "w", "o0").status, 0);
    editPlayer(dir / "w/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 20;
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("shop-tabs.txt"), "w", "o");
    // Only the exit status is judged here, so what the tabs have to show is up to the script: a
    // condition that is not met there ends the run with another status.
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
}

TEST_F(GameRun, ANewPlayerRegistersInTheArenaSetsTheDefenceAndFightsARivalInTheBattleScene) {
    ASSERT_EQ(game(script("town.txt"), "s", "o0").status, 0);
    // The demo world past the stage that opens the arena.
    const fs::path world = dir / "s/demo-world.json";
    editPlayer(world, [](nlohmann::json& p) { p["tollgateid"] = 13; });

    const Outcome r = game(script("arena.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"arena-register.png", "arena-ranking.png", "arena-defence.png",
                             "arena-battle.png", "arena-result.png", "arena-report.png", "arena-rival.png"})
        EXPECT_TRUE(fs::is_regular_file(dir / "o1" / shot)) << shot;
    // The stand-in's arena record names only seats that fight.
    EXPECT_EQ(r.err.find("[battle] record:"), std::string::npos) << r.err;
    const auto after = nlohmann::json::parse(readFile(world)).at("players").at(0);
    EXPECT_EQ(after.at("arenaname"), "Ironclad");
    // The starting hero moved from its battle cell 5 to cell 1 by a tap, then to cell 9 by a drag.
    ASSERT_EQ(after.at("arenaDefence").size(), 1u);
    // Each entry is a pair of hero id and cell, so index 1 is the cell.
    EXPECT_EQ(after.at("arenaDefence").at(0).at(1), 9);
    EXPECT_EQ(after.at("arenaReports").size(), 1u);
    EXPECT_EQ(after.at("arenaChances"), 4);

    // The rival card's nine cells and their frames stand inside the card's frame.
    const std::string card = readFile(dir / "o1/arena-rival.txt");
    // The first group is the node's name after the indentation, the other four are x, y, width and
    // height. Lines without a box do not match and are skipped.
    const std::regex boxed("^ *(\\S+) .* box=(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+)");
    double frameBottom = -1;
    int cells = 0;
    // Reading starts at the rival's dialog, so nodes listed before it are not counted. If the
    // dialog is missing from the dump, substr throws and the test fails.
    std::istringstream lines(card.substr(card.find("ArenaRoleDialog ArenaRoleDialog")));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, boxed)) continue;
        const std::string name = m[1];
        // Groups 3 and 5 are y and height: a box at y 100 that is 50 high ends at 150.
        const double bottom = std::stod(m[3]) + std::stod(m[5]);
        // Only the first picture of this name counts as the card's frame. It has to come before
        // the cells in the dump: until it is found the limit is negative and a cell on the screen
        // fails the check.
        if (frameBottom < 0 && name == "ui_tipstanchukuangdi01_jiemian") frameBottom = bottom;
        // Both prefixes are needed, as neither is the start of the other.
        if (name.rfind("embtn_", 0) == 0 || name.rfind("emb_", 0) == 0) {
            ++cells;
            EXPECT_LE(bottom, frameBottom - 8) << line;
        }
    }
    // Nine cells and nine frames. Without this count the loop would also pass on a dump in which
    // no cell was found.
    EXPECT_EQ(cells, 18);
}

TEST_F(GameRun, TheDefenceEditorPagesToTheFourteenthHeroAndSeatsIt) {
    ASSERT_EQ(game(script("town.txt"), "s", "o0").status, 0);
    // Past the arena's unlock, registered, with 14 heroes: two more than one page of the list.
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 13;
        p["arenaname"] = "Ironclad";
        // A copy, not a reference: the push_back calls below can move the array's storage, which
        // would leave a reference dangling.
        const nlohmann::json first = p["heroes"][0];
        for (int id = 2; id <= 14; ++id) {
            nlohmann::json h = first;
            h["id"] = id;
            // Keeps the types within 30001 to 30012: id 2 gets 30002, id 12 gets 30012, and id 13
            // starts again at 30001.
            h["type"] = 30001 + (id - 1) % 12;
            h["seat"] = 0;
            p["heroes"].push_back(h);
        }
        // Has to lie above the highest id given out by hand, or the next hero to join would share
        // one.
        p["nextHeroId"] = 15;
    });
    const Outcome r = game(script("arena-defence.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    // The tap lays both out by the first template: hero 2 on cell 1, hero 14 on cell 3.
    EXPECT_EQ(savedPlayer(dir / "s/demo-world.json").at("arenaDefence"),
              nlohmann::json::parse("[[2, 1], [14, 3]]"));
}

TEST_F(GameRun, TenSweepsShowTheLastRunAndTheEarlierOnesADragAway) {
    ASSERT_EQ(game(script("town.txt"), "s", "o0").status, 0);
    // The boss stage 3 won with three stars, a VIP level and ten sweep tickets.
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 4;
        p["stars"] = nlohmann::json::parse("[[3, 7]]");
        p["vip"] = 1;
        // The ticket takes the next free item id and the counter moves on after it, so an item
        // given out during the run cannot get the same id.
        const int id = p["nextItemId"].get<int>();
        p["items"].push_back({{"id", id}, {"type", 12}, {"pile", 10}});
        p["nextItemId"] = id + 1;
    });
    const Outcome r = game(script("sweep.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << r.out;
}

// The chat button hides with the HUD while a screen covers the town, and the unfinished daily
// achievement is badged on the task button when the town shows again.
TEST_F(GameRun, TheTownBadgesTheDailyAchievementWhenItShowsAgainAndHidesTheChatButtonUnderAScreen) {
    ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        p["tollgateid"] = 7;
        allFunctionsSeen(p);
    });
    const Outcome r = game(script("town-badges.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
}

TEST_F(GameRun, TheSmithyStrengthensAndTheBagSellsTwoItemsAgainstTheStandInServer) {
    const Outcome gm = game("--desktop --allow-gm " + script("smithy-gm.txt"), "sm", "o1");
    ASSERT_EQ(gm.status, 0) << gm.err;
    // The amount after the console's gifts; the sum at the end counts from here and comes out 390
    // higher.
    const int coins = savedPlayer(dir / "sm/demo-world.json").at("coin").get<int>();

    const Outcome run = game(script("smithy.txt"), "sm", "o2");
    ASSERT_EQ(run.status, 0) << run.err << readFile(dir / "o2/fail.txt").substr(0, 400);
    for (const char* shot : {"smithy.png", "smithy-strengthened.png", "drop-guide.png", "drop-guide-back.png",
                             "bag.png", "bag-sold.png", "popup.png"})
        EXPECT_TRUE(fs::is_regular_file(dir / "o2" / shot)) << shot;

    const nlohmann::json after = savedPlayer(dir / "sm/demo-world.json");
    EXPECT_EQ(savedPile(dir / "sm/demo-world.json", 10003), 2);  // one gold stone went into the attempt
    for (const auto& item : after.at("items"))
        EXPECT_NE(item.at("type").get<int>(), 100012) << "sword not sold";
    // 150 coins for the first step of the sword (factor 1.5), the 180 of the drop guide's stage 4, then the
    // sword's price and the necklace's back.
    EXPECT_EQ(after.at("coin").get<int>(), coins - 150 + 180 + 200 + 160);
}

// Needs no run beforehand: the storage is new, so this one run registers the demo account and
// earns everything checked below from the starting state.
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
    // The whole list is compared, so a second signed day, or a second finished task in the next
    // check, would fail as well as a missing one.
    EXPECT_EQ(player.at("signedDays"), nlohmann::json::array({1}));
    EXPECT_EQ(player.at("tasksDone"), nlohmann::json::array({5}));
}
