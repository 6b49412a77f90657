#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/s/SBattle.h"
#include "devserver/BattleSimulator.h"
#include "devserver/Rules.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

std::shared_ptr<s::SBattle> fight(RawClient& c, int id, int type = 1) {
    c::CBattle b;
    b.type = type;
    b.currentCheckPoint = id;
    b.pos = 0;
    c.send(b);
    return c.waitMessage<s::SBattle>(5.0);
}

// The first chapter is won by what a new player has: the starting hero, stage 1's helper and the levels
// the stages give; its bosses' nightmare twins open once the boss is won with three stars and take
// their entry ticket. The second chapter sets three monsters a stage, more than the lone hero can take
// for long.
TEST_F(ServerFixture, ANewPlayerWinsChapterOneAndChapterTwoAsksForMore) {
    for (const char* account : {"walker1", "walker2", "walker3"}) {
        auto c = client();
        c->newPlayer(account);
        Player* p = server->world().find(account);
        for (int stage = 1; stage <= 15; ++stage) {
            auto b = fight(*c, stage);
            ASSERT_TRUE(b) << account << " stage " << stage;
            ASSERT_EQ(b->success, 1) << account << " loses stage " << stage << " at level "
                                     << p->heroes[0].level;
        }
        EXPECT_EQ(p->tollgateid, 16);
        EXPECT_EQ(p->stars[3], 7);

        // The nightmare of boss 3: refused without the ticket, won with it, the ticket spent.
        auto refused = fight(*c, 20003, 5);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->success, 0);
        EXPECT_TRUE(refused->battleCommands.empty());
        Rules::give(server->tables(), *p, 12, 1);
        auto twin = fight(*c, 20003, 5);
        ASSERT_TRUE(twin);
        EXPECT_EQ(twin->success, 1) << account;
        EXPECT_EQ(p->countOf(12), 0);
        EXPECT_EQ(p->tollgateid, 16) << "a twin moves no progress";

        p->tired = 1000;  // energy to spare: the fights alone decide
        int stage = 16;
        for (; stage <= 30; ++stage) {
            auto next = fight(*c, stage);
            ASSERT_TRUE(next);
            if (next->success != 1) {
                EXPECT_FALSE(next->battleCommands.empty()) << "stage " << stage << " refused, not fought";
                break;
            }
        }
        EXPECT_LE(stage, 30) << account << ": chapter 2 is won by the lone starting hero";
    }
}

TEST_F(ServerFixture, ANightmareStaysShutUntilItsBossIsWonWithThreeStars) {
    auto c = client();
    c->newPlayer("early");
    Player* p = server->world().find("early");
    Rules::give(server->tables(), *p, 12, 3);
    for (int stars : {0, 1, 3}) {
        p->stars[3] = stars;
        auto b = fight(*c, 20003, 5);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->success == 0 && b->battleCommands.empty(), stars != 7) << stars;
    }
    EXPECT_EQ(p->countOf(12), 3);
}

// The enemy power the formation shows before a fight is the stage row's `power`: it must be the enemies
// as they fight, by the client's power formula, and what the battle record gives their seats.
TEST_F(ServerFixture, AStagesEnemyPowerIsItsEnemiesAsTheyFight) {
    const Tables& t = server->tables();
    int stages = 0;
    for (const auto& row : t.rows("tollgate")) {
        std::uint64_t shown = 0;
        for (const auto& u : BattleSimulator::stageEnemies(t, row)) {
            EXPECT_EQ(static_cast<std::uint32_t>(u.power()), game::data::Goods::powerOf(u))
                << "stage " << Tables::num(row, "id");
            shown += game::data::Goods::powerOf(u);
        }
        EXPECT_EQ(static_cast<std::uint64_t>(Tables::num(row, "power")), shown)
            << "stage " << Tables::num(row, "id");
        ++stages;
    }
    EXPECT_GT(stages, 300);

    auto c = client();
    c->newPlayer("weigher");
    Player* p = server->world().find("weigher");
    for (int id : {1, 3, 20003, 1001}) {
        p->tollgateid = 400;
        p->stars[3] = 7;
        p->tired = 100;
        Rules::give(t, *p, 12, 1);
        auto b = fight(*c, id, id > 20000 ? 5 : id > 1000 ? 2 : 1);
        ASSERT_TRUE(b) << id;
        int enemies = 0;
        for (const auto& h : b->battleHeroes)
            if (h->pos > 20) enemies += h->power;
        EXPECT_EQ(enemies, Tables::num(*t.find("tollgate", "id", id), "power")) << "stage " << id;
    }
}

// Along the main line each chapter's enemies outweigh the last one's, boss stages their neighbours and
// nightmare twins their bosses.
TEST(CampaignCurve, EnemiesGrowStrongerAlongTheMainLine) {
    const Tables t(std::string(GAME_SOURCE_DIR) + "/content/demo/tables");
    auto weight = [&](int id) {
        const nlohmann::json* row = t.find("tollgate", "id", id);
        EXPECT_TRUE(row) << id;
        int sum = 0;
        if (row)
            for (const auto& u : BattleSimulator::stageEnemies(t, *row)) sum += u.power();
        return sum;
    };
    int chapterBefore = 0;
    for (const auto& chapter : t.rows("mainline")) {
        const std::string scope = Tables::text(chapter, "chapterScope");
        const auto comma = scope.find(',');
        if (comma == std::string::npos || Tables::num(chapter, "chapterID") > 100) continue;
        const int first = std::stoi(scope.substr(0, comma)), last = std::stoi(scope.substr(comma + 1));
        int total = 0;
        for (int id = first; id <= last; ++id) {
            total += weight(id);
            const nlohmann::json* row = t.find("tollgate", "id", id);
            if (row && Tables::num(*row, "nightmare")) {
                EXPECT_GT(weight(Tables::num(*row, "nightmare")), weight(id)) << id;
                EXPECT_GT(weight(id), weight(id - 1)) << id;
            }
        }
        const int mean = total / (last - first + 1);
        EXPECT_GT(mean, chapterBefore) << "chapter " << Tables::num(chapter, "chapterID");
        chapterBefore = mean;
    }
    EXPECT_GT(chapterBefore, 0);
}

}  // namespace
}  // namespace devserver::test
