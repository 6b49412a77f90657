/*
 * Applies faults to a running server and checks what a client then sees: late, missing, split,
 * merged or injected frames, and closed connections. A fault is a text spec, a name with
 * colon-separated numbers. The tests rely on the client's separate records: waitFor takes a frame
 * out of `frames`, while `all` keeps everything received and `arrivals` the size of each piece as
 * it came in.
 */
#include "ServerFixture.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/c/CNotice.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/s/SMailNotice.h"
#include "client/game/net/data/s/SNotice.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "engine/core/Error.h"

namespace devserver::test {
namespace {

using namespace game::net::data;
using Clock = std::chrono::steady_clock;

TEST_F(ServerFixture, DelayedReplyComesLaterAndOthersPassIt) {
    server->game().faults().apply("delay:11016:300");
    auto c = client();
    auto start = Clock::now();
    c->send(c::CPingSocket{});
    c->send(c::CNotice{});
    // The notice was asked for second but is awaited first; once it is taken, an empty `frames`
    // shows that the ping reply is still held back.
    ASSERT_TRUE(c->waitFor(s::SNotice::CMD));
    EXPECT_TRUE(c->frames.empty());
    ASSERT_TRUE(c->waitFor(s::SPingSocket::CMD, 2.0));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(ServerFixture, WithheldReplyNeverComes) {
    server->game().faults().apply("withhold:11016");
    auto c = client();
    c->send(c::CPingSocket{});
    // The notice's reply shows that the connection still answers, so the silence about the ping
    // comes from the fault.
    c->send(c::CNotice{});
    EXPECT_TRUE(c->waitFor(s::SNotice::CMD));
    EXPECT_FALSE(c->waitFor(s::SPingSocket::CMD, 0.3));
    EXPECT_TRUE(c->connected());
}

TEST_F(ServerFixture, SplitFramesArriveInTwoPiecesAndDecodeOnce) {
    auto c = client();
    // Logging in before the fault is applied keeps the login reply whole; clearing `arrivals` then
    // makes the ping's first piece entry 0.
    c->login(1, "split", "pw");
    server->game().faults().apply("split:3");
    c->arrivals.clear();
    c->send(c::CPingSocket{});
    c->send(c::CNotice{});
    ASSERT_TRUE(c->waitFor(s::SNotice::CMD));
    ASSERT_GE(c->arrivals.size(), 2u);
    EXPECT_EQ(c->arrivals[0], 3u);  // the first three bytes of the ping frame alone
    EXPECT_EQ(c->all.size(), 3u);   // login, ping, notice
}

TEST_F(ServerFixture, CoalescedFramesOfOneRequestShareOneWrite) {
    auto c = client();
    c->newPlayer("coalesce");
    server->game().faults().apply("coalesce");
    c->arrivals.clear();
    std::size_t before = c->all.size();
    c->send(c::CRetrieveAllData{});
    ASSERT_TRUE(c->waitFor(s::SRetrieveAllData::CMD));
    std::size_t bytes = 0;
    // Each frame takes 4 bytes on the wire besides its payload, so the single arrival must equal
    // the sum over all six frames.
    for (std::size_t i = before; i < c->all.size(); ++i) bytes += 4 + c->all[i].payload.size();
    EXPECT_EQ(c->all.size() - before, 6u);
    ASSERT_EQ(c->arrivals.size(), 1u);
    EXPECT_EQ(c->arrivals[0], bytes);
}

TEST_F(ServerFixture, ConnectionClosesAfterNFrames) {
    server->game().faults().apply("close-after:2");
    auto c = client();
    // Four requests would earn four replies, so stopping at two is the limit at work.
    for (int i = 0; i < 4; ++i) c->send(c::CPingSocket{});
    EXPECT_TRUE(c->pumpUntil([&] { return c->closed(); }));
    EXPECT_EQ(c->all.size(), 2u);
}

TEST_F(ServerFixture, RefusedConnectionsCloseAtOnce) {
    server->game().faults().apply("refuse");
    auto c = client();
    c->send(c::CPingSocket{});
    EXPECT_TRUE(c->pumpUntil([&] { return c->closed(); }));
    EXPECT_TRUE(c->all.empty());
    server->game().faults().apply("clear");
    auto d = client();
    d->send(c::CPingSocket{});
    EXPECT_TRUE(d->waitFor(s::SPingSocket::CMD));
}

TEST_F(ServerFixture, InjectedFramesOnDemand) {
    auto c = client();
    // A full round trip first makes sure the server has accepted the connection before frames are
    // pushed to it; the reply is all[0].
    c->send(c::CPingSocket{});
    ASSERT_TRUE(c->waitFor(s::SPingSocket::CMD));
    auto& game = server->game();
    game.sendUnregistered(12000);
    game.sendShortPayload(11000);
    game.sendSystemCode(1010);
    game.inject(s::SMailNotice{});
    // This frame was injected last, so once it is here the three before it are too.
    ASSERT_TRUE(c->waitFor(s::SMailNotice::CMD));
    ASSERT_EQ(c->all.size(), 5u);
    EXPECT_EQ(c->all[1].cmd, 12000);
    EXPECT_FALSE(game::net::data::AddCmd::create(12000));
    EXPECT_EQ(c->all[2].cmd, 11000);
    EXPECT_THROW(RawClient::decode<s::SQOTALogin>(c->all[2]), engine::Error);
    EXPECT_EQ(c->all[3].cmd, 10001);
    // After the leading 1 come four big-endian bytes: 0x03F2 is 3 * 256 + 242 = 1010.
    EXPECT_EQ(c->all[3].payload, (std::vector<std::uint8_t>{1, 0, 0, 0x03, 0xF2}));
    EXPECT_TRUE(c->all[4].payload.empty());
}

TEST(FaultPlan, SpecsFromTheCommandLine) {
    DevSettings s;
    s.parseArgs({"--fault", "delay:22002:1500", "--fault", "withhold:11016", "--fault", "split:7", "--fault",
                 "coalesce", "--fault", "close-after:9", "--fault", "refuse"});
    FaultPlan plan;
    for (const auto& f : s.faults) plan.apply(f);
    EXPECT_EQ(plan.delayMs.at(22002), 1500);
    EXPECT_TRUE(plan.withhold.count(11016));
    EXPECT_EQ(plan.splitAt, 7);
    EXPECT_TRUE(plan.coalesce);
    EXPECT_EQ(plan.closeAfterFrames, 9);
    EXPECT_TRUE(plan.refuse);
    // In turn: a missing number, a non-number, a negative command and an unknown name.
    for (const char* bad : {"delay:22002", "split:x", "withhold:-1", "explode"})
        EXPECT_THROW(plan.apply(bad), engine::Error) << bad;
}

}  // namespace
}  // namespace devserver::test
