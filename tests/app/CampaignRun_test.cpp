#include "GameRunFixture.h"

namespace {
using namespace gamerun;

}  // namespace

// A new account with the guide on plays the whole of chapter 1 as a player does: every stage in order,
// the bosses and one nightmare twin, and on the way each function the chapter opens once; chapter 2
// opens at the end.
TEST_F(GameRun, ANewPlayerWalksTheWholeFirstChapterWithTheGuideOn) {
    // Half the usual size: the run draws every frame of sixteen battles.
    const Outcome r = game("--size 480x320 " + script("campaign.txt"), "c", "o", true);
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 600);
    for (const char* shot : {"map-after-1.png", "map-after-5.png", "map-after-15.png", "chapter-2.png",
                             "crypt-win.png", "shop.png", "lucky.png", "orbs.png", "atlas.png"})
        EXPECT_GT(fs::file_size(dir / "o" / shot), 1000u) << shot;

    // The server's saved progress: every stage of chapter 1 won, the twin of boss 3 too, chapter 2 next.
    const auto p = savedPlayer(dir / "c/demo-world.json");
    EXPECT_EQ(p.at("tollgateid"), 16);
    std::map<int, int> stars;
    for (const auto& s : p.at("stars")) stars[s.at(0).get<int>()] = s.at(1).get<int>();
    for (int stage = 1; stage <= 15; ++stage) EXPECT_GT(stars[stage], 0) << "stage " << stage;
    EXPECT_GT(stars[20003], 0) << "the nightmare of boss 3";
    EXPECT_GT(stars[1001], 0) << "the first crypt stage";
    // The function visits: a recruit, a strengthened item, an arena fight, a mail attachment taken, a lucky
    // star bought in the shop and spun on the wheel, an orb drawn.
    EXPECT_GE(p.at("heroes").size(), 2u);
    bool strengthened = false;
    for (const auto& item : p.at("items"))
        strengthened |= item.value("isEquip", false) && item.value("level", 0) > 0;
    EXPECT_TRUE(strengthened);
    EXPECT_EQ(p.at("arenaReports").size(), 1u);
    EXPECT_LT(p.at("diamond").get<int>(), 500) << "the new account's diamonds, nothing bought";
    EXPECT_EQ(p.at("luckDraws"), 1);
    EXPECT_EQ(p.at("luck"), 0) << "the star the shop sold is spent";
    EXPECT_EQ(p.at("orbDraws"), 1);
    for (const auto& m : p.at("mail"))
        EXPECT_EQ(m.value("content", "").find("Welcome!"), std::string::npos)
            << "the welcome gift is still there";
    EXPECT_EQ(r.err.find("[battle] record:"), std::string::npos) << r.err;
}
