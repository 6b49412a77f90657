#include <algorithm>

#include "ServerFixture.h"
#include "client/game/net/data/c/CStrengthen.h"
#include "client/game/net/data/c/CStrengthenCD.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/data/s/SStrengthenCD.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// Strengthening by the demo tables: stones needed, the coin price with the item's factor, and a cool-down
// kept per account that refuses with code 3 unless the player pays diamonds to skip it.
TEST_F(ServerFixture, StrengthenChargesByTheTablesAndKeepsACoolDownPerAccount) {
    auto c = client();
    c->newPlayer("smith");
    Player* p = server->world().find("smith");
    p->strengthenRate = 100;
    Rules::give(server->tables(), *p, 100012, 1);  // sort 1, coin factor 1.5
    int sword = 0;
    for (const auto& i : p->items)
        if (i.type == 100012) sword = i.id;
    ASSERT_NE(sword, 0);
    c::CStrengthen req;
    req.equid = sword;
    req.enId1 = 10003;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SStrengthen>()->code, 4);  // no gold stone owned
    Rules::give(server->tables(), *p, 10003, 2);
    const int coins = p->coin;
    c->send(req);
    auto ok = c->waitMessage<s::SStrengthen>();
    EXPECT_EQ(ok->code, 0);
    EXPECT_EQ(ok->level, 1);
    EXPECT_EQ(p->coin, coins - 150);
    EXPECT_EQ(p->countOf(10003), 1);

    p->strengthenReady = Services::now() + 120;
    c::CStrengthenCD cd;
    cd.equid = sword;
    c->send(cd);
    EXPECT_GE(c->waitMessage<s::SStrengthenCD>()->time, 119);
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SStrengthen>()->code, 3);
    EXPECT_EQ(p->countOf(10003), 1);  // nothing spent
    const int diamonds = p->diamond;
    req.pay = 1;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SStrengthen>()->code, 0);
    EXPECT_EQ(p->diamond, diamonds - 1);  // 0.5 a minute for two minutes

    auto other = client();
    other->newPlayer("other");
    other->send(cd);
    EXPECT_EQ(other->waitMessage<s::SStrengthenCD>()->time, 0);
}

// An attempt succeeds by the rate: a failure spends stones and coins and keeps the level, and the rolls of
// one account come in the same order every time.
TEST_F(ServerFixture, StrengthenSucceedsByTheRateWithRollsFixedPerAccount) {
    auto c = client();
    c->newPlayer("smith");
    Player* p = server->world().find("smith");
    Rules::give(server->tables(), *p, 100012, 1);
    Rules::give(server->tables(), *p, 10003, 60);
    p->coin = 1000000;
    int sword = 0;
    for (const auto& i : p->items)
        if (i.type == 100012) sword = i.id;
    c::CStrengthen req;
    req.equid = sword;
    req.enId1 = 10003;

    p->strengthenRate = 0;
    const int coins = p->coin;
    c->send(req);
    auto lost = c->waitMessage<s::SStrengthen>();
    EXPECT_EQ(lost->code, 1);
    EXPECT_EQ(lost->level, 0);
    EXPECT_EQ(p->item(sword)->level, 0);
    EXPECT_EQ(p->coin, coins - 150);
    EXPECT_EQ(p->countOf(10003), 59);

    auto attempts = [&] {
        p->item(sword)->level = 0;
        std::vector<int> codes;
        for (int n = 0; n < 12; ++n) {
            c->send(req);
            codes.push_back(c->waitMessage<s::SStrengthen>()->code);
        }
        return codes;
    };
    p->strengthenRate = 50;
    p->strengthenRolls = 0;
    const auto first = attempts();
    p->strengthenRolls = 0;
    EXPECT_EQ(attempts(), first);
    EXPECT_NE(std::count(first.begin(), first.end(), 0), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 1), 0);
    EXPECT_EQ(p->item(sword)->level, std::count(first.begin(), first.end(), 0));
}

}  // namespace
}  // namespace devserver::test
