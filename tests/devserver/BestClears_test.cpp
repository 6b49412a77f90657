/*
 * Checks two things that follow from winning a stage: its fights are kept as clears that can be
 * listed and replayed, and it can be swept without fighting. Both tests act through client
 * messages and adjust the Player in the server's world between requests to meet or miss a
 * condition.
 */
#include "ServerFixture.h"
#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CSweep.h"
#include "client/game/net/data/c/CVideoInfo.h"
#include "client/game/net/data/c/CVideoRank.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "client/game/net/data/s/SVideoRank.h"
#include "devserver/Rules.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

c::CBattle fight(int id) {
    c::CBattle b;
    b.type = 1;
    b.currentCheckPoint = id;
    b.pos = 0;
    return b;
}

TEST_F(ServerFixture, WonFightsBecomeTheStagesBestClearsAndPlayAgainAsFought) {
    auto c = client();
    c->newPlayer("champion");
    Player* p = server->world().find("champion");
    // Enough stamina for all four fights.
    p->tired = 1000;
    std::shared_ptr<s::SBattle> first;
    for (int n = 0; n < 4; ++n) {
        c->send(fight(1));
        auto b = c->waitMessage<s::SBattle>();
        ASSERT_TRUE(b);
        ASSERT_EQ(b->success, 1);
        // The first record is the one held on to, because clear 1, asked for below, is expected to
        // repeat it.
        if (!first) first = b;
    }
    // Four wins, three kept.
    c::CVideoRank rank;
    rank.tollgateid = 1;
    c->send(rank);
    auto r = c->waitMessage<s::SVideoRank>();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->videoRankInfo.size(), 3u);
    EXPECT_GT(r->videoRankInfo[0]->power, 0);

    // The kept clear plays the first fight's actions again, with the line-up's heroes.
    c::CVideoInfo video;
    video.tollgateid = 1;
    video.id = 1;
    c->send(video);
    auto v = c->waitMessage<s::SVideoInfo>();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->videoData.size(), 1u);
    ASSERT_EQ(v->heroes.size(), 1u);
    EXPECT_EQ(v->heroes[0]->seat, 15);
    const auto& replayed = v->videoData[0]->videoCommands;
    // Equal sizes are asserted first, since the loop reads both lists with one index.
    ASSERT_EQ(replayed.size(), first->battleCommands.size());
    for (std::size_t i = 0; i < replayed.size(); ++i) {
        EXPECT_EQ(replayed[i]->sponsor, first->battleCommands[i]->sponsor) << i;
        EXPECT_EQ(replayed[i]->bout, first->battleCommands[i]->bout) << i;
    }

    // An unwon stage still offers the stand-in clears, and plays them.
    auto other = client();
    other->newPlayer("newcomer");
    video.tollgateid = 1;
    video.id = 1;
    other->send(video);
    auto robot = other->waitMessage<s::SVideoInfo>();
    ASSERT_TRUE(robot);
    ASSERT_EQ(robot->videoData.size(), 1u);
    EXPECT_FALSE(robot->videoData[0]->videoCommands.empty());
    // Champion has not fought stage 3 here, yet the list has its three entries.
    rank.tollgateid = 3;
    c->send(rank);
    r = c->waitMessage<s::SVideoRank>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->videoRankInfo.size(), 3u);
}

TEST_F(ServerFixture, SweepNeedsThreeStarsStaminaAndTicketsAndPaysEveryRun) {
    auto c = client();
    c->newPlayer("sweeper");
    Player* p = server->world().find("sweeper");
    c::CSweep req;
    req.gate = 1;
    req.type = 1;
    req.num = 10;
    c->send(req);
    auto refused = c->waitMessage<s::SSweep>();
    ASSERT_TRUE(refused);
    // The same request is sent again below, so what changes the answer is the player's state.
    EXPECT_EQ(refused->code, 1) << "no stars yet";

    p->stars[1] = 7;
    p->tired = 100;
    // Ten of item 12 for ten runs: one goes with each run, and none is left at the end.
    Rules::give(server->tables(), *p, 12, 10);
    // Noted after the setup, so the difference later is the sweep's gold alone.
    const int coin = p->coin;
    c->send(req);
    auto done = c->waitMessage<s::SSweep>();
    ASSERT_TRUE(done);
    ASSERT_EQ(done->code, 0);
    ASSERT_EQ(done->sweepResult.size(), 10u);
    // Runs are numbered from 1, so entry 0 carries `nth` 1.
    for (std::size_t i = 0; i < done->sweepResult.size(); ++i)
        EXPECT_EQ(done->sweepResult[i]->nth, static_cast<int>(i + 1));
    const nlohmann::json* row = server->tables().find("tollgate", "id", 1);
    // Every run is charged in full: if the stage's row asked for 6, ten runs would leave 40 of the
    // 100.
    EXPECT_EQ(done->tried, 100 - 10 * Tables::num(*row, "tired"));
    EXPECT_EQ(p->coin, coin + 10 * Tables::num(*row, "gold"));
    EXPECT_EQ(p->countOf(12), 0);
}

}  // namespace
}  // namespace devserver::test
