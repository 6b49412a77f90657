/*
 * Covers a connection from the identity string up to the loaded player data: framing, account
 * statuses, signatures, role creation and the takeover by a second login. The client first sends
 * its identity as bare text and then frames, each with a command and a sequence number. Tests
 * judge the server by the frames the client collects in `all`, by the log lines and by the Player
 * records. Most steps rely on the order identity, login, role, data.
 */
#include "ServerFixture.h"
#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SGet_all_hero.h"
#include "client/game/net/data/s/SGet_game_data.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SNewhero.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

TEST_F(ServerFixture, WrongIdentityIsRefusedBeforeAnyFrame) {
    // One string has the right form with another version, the other has no such form at all. The
    // ping sent after each must stay unanswered, so an empty `all` proves the refusal came first.
    for (std::string identity : {"CARDGAME-CLIENT-9.9.9.9", "not the identity string!"}) {
        auto c = client(identity);
        c->send(c::CPingSocket{});
        EXPECT_TRUE(c->pumpUntil([&] { return c->closed(); })) << identity;
        EXPECT_TRUE(c->all.empty()) << identity;
    }
    EXPECT_TRUE(logged("wrong identity string"));
}

TEST_F(ServerFixture, IdentityMayArriveInPiecesAndFramesFollowInTheSameWrite) {
    auto c = client("");
    std::string id = "CARDGAME-CLIENT-1.0.0.0";
    c->sendRaw(std::vector<std::uint8_t>(id.begin(), id.begin() + 5));
    // Lets the server read the first five characters alone, so it has to keep a partial identity
    // until the rest comes.
    c->pump(0.05);
    std::vector<std::uint8_t> rest(id.begin() + 5, id.end());
    // 0x2B08 is 11016, since 43 * 256 + 8 = 11016. These bytes share a write with the end of the
    // identity, so the server must not drop what follows it.
    for (std::uint8_t b : {0, 0, 0, 0x2B, 0x08}) rest.push_back(b);  // ping 11016, sequence 0
    c->sendRaw(rest);
    EXPECT_TRUE(c->waitFor(s::SPingSocket::CMD));
}

TEST_F(ServerFixture, UnknownCommandsAndShortPayloadsAreSkippedInStep) {
    auto c = client();
    c->sendFrame(12345, engine::ByteArray(std::vector<std::uint8_t>{1, 2, 3}));
    c->sendFrame(11000, engine::ByteArray(std::vector<std::uint8_t>{2, 0, 0}));  // a login cut short
    c->send(c::CPingSocket{});
    ASSERT_TRUE(c->waitFor(s::SPingSocket::CMD));
    // Exactly one frame, the ping's answer: neither bad request got a reply, and the reader still
    // found the start of the next frame.
    EXPECT_EQ(c->all.size(), 1u);
    EXPECT_TRUE(logged("request 12345 unknown"));
    EXPECT_TRUE(logged("request 11000 dropped"));
    EXPECT_TRUE(c->connected());
}

TEST_F(ServerFixture, PingIsAnsweredWithAnEmptyFrame) {
    auto c = client();
    c->send(c::CPingSocket{});
    auto f = c->waitFor(s::SPingSocket::CMD);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->payload.empty());
}

// Registering gives 10, or 11 for a taken name. Logging in gives 20, 21 for an unknown account, 22
// for a wrong password, and an empty password gives 23 for both request types.
TEST_F(ServerFixture, RegistrationAndLoginStatusesFollowTheAccounts) {
    auto c = client();
    auto reg = c->login(1, "alice", "pw1");
    EXPECT_EQ(reg.status, 10);
    EXPECT_EQ(reg.progress, 1);
    EXPECT_GT(reg.id, 0);

    struct Case {
        int type;
        std::string account, password;
        int status;
    };
    for (auto k : {Case{1, "alice", "other", 11}, Case{2, "bob", "pw1", 21}, Case{2, "alice", "wrong", 22},
                   Case{2, "alice", "", 23}, Case{1, "carol", "", 23}}) {
        auto r = c->login(k.type, k.account, k.password);
        EXPECT_EQ(r.status, k.status) << k.type << " " << k.account << " '" << k.password << "'";
    }
    auto ok = c->login(2, "alice", "pw1");
    EXPECT_EQ(ok.status, 20);
    EXPECT_EQ(ok.id, reg.id);
    EXPECT_EQ(ok.progress, 1);
}

TEST_F(ServerFixture, WrongSignatureIsRefusedAndTheKeyIsNotLogged) {
    auto c = client();
    EXPECT_EQ(c->login(1, "mallory", "my pass", std::string(32, '0')).status, 127);
    c->key = "0000000000000000";  // a client with another key
    EXPECT_EQ(c->login(1, "mallory", "my pass").status, 127);
    // The signature covers the server id as sent.
    c->key = "5a1f0c3b9e7d2468";
    // Status 10 also shows that the two refused attempts created no account, because a name
    // already taken would give 11.
    EXPECT_EQ(c->login(1, "mallory", "my pass", std::nullopt, 7).status, 10);
    const Player* mallory = server->world().find("mallory");
    EXPECT_TRUE(mallory->checkPassword("my pass"));
    EXPECT_FALSE(mallory->checkPassword("my Pass"));
    // A blank never occurs in the hash string, so only the password in clear would match.
    EXPECT_EQ(mallory->passwordHash.find("my pass"), std::string::npos);
    for (const auto& l : logLines) EXPECT_EQ(l.find("5a1f0c3b9e7d2468"), std::string::npos) << l;
}

TEST_F(ServerFixture, RoleCreationGivesTheStartingHeroOnce) {
    auto c = client();
    c->login(1, "dave", "pw");
    c::CGivehero role;
    role.id = 30005;
    c->send(role);
    auto hero = c->waitMessage<s::SNewhero>();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->type, 30005);
    EXPECT_GT(hero->hp, 0);
    auto reply = c->waitMessage<s::SGivehero>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 0);
    // The same request again must fail, as the player now has a role; the later login reports
    // progress 2 where a bare registration reports 1.
    c->send(role);
    EXPECT_NE(c->waitMessage<s::SGivehero>()->code, 0);
    EXPECT_EQ(c->login(2, "dave", "pw").progress, 2);
}

TEST_F(ServerFixture, RetrieveAllPushesThePlayerDataBeforeItsReply) {
    auto c = client();
    c->newPlayer("erin");
    c->send(c::CRetrieveAllData{});
    ASSERT_TRUE(c->waitFor(s::SRetrieveAllData::CMD));
    std::vector<int> order;
    for (const auto& f : c->all) order.push_back(f.cmd);
    // Takes the last six frames, since creating the player has already put others in front. The
    // decodes below count back from the end in this same order: 6 is the game data, 5 the heroes,
    // 4 the goods.
    std::vector<int> tail(order.end() - 6, order.end());
    EXPECT_EQ(tail, (std::vector<int>{11003, 14002, 13001, 11015, 13051, 11104}));

    auto values = RawClient::decode<s::SGet_game_data>(c->all[c->all.size() - 6]);
    auto p = server->world().find("erin");
    EXPECT_EQ(values->coin, p->coin);
    EXPECT_EQ(values->diamond, p->diamond);
    EXPECT_EQ(values->tollgateid, 1);
    auto heroes = RawClient::decode<s::SGet_all_hero>(c->all[c->all.size() - 5]);
    ASSERT_EQ(heroes->heroes.size(), 1u);
    EXPECT_EQ(heroes->heroes[0]->type, 30005);
    EXPECT_EQ(heroes->heroes[0]->seat, 15);
    auto items = RawClient::decode<s::SAllgoods>(c->all[c->all.size() - 4]);
    EXPECT_EQ(items->type, 1);
}

TEST_F(ServerFixture, RequestsBeforeLoginGetAFailureCode) {
    auto c = client();
    c->send(c::CRetrieveAllData{});
    auto r = c->waitMessage<s::SRetrieveAllData>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 127);
}

TEST_F(ServerFixture, ASecondLoginSendsTheFirstConnectionCode1002) {
    auto a = client();
    a->newPlayer("frank");
    auto b = client();
    EXPECT_EQ(b->login(2, "frank", "secret").status, 20);
    auto f = a->waitFor(10001);
    ASSERT_TRUE(f);
    // The last four bytes are the code, high byte first: 0x03EA = 3 * 256 + 234 = 1002.
    EXPECT_EQ(f->payload, (std::vector<std::uint8_t>{1, 0, 0, 0x03, 0xEA}));
}

}  // namespace
}  // namespace devserver::test
