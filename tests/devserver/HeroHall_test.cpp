/*
 * Drives quality advance, star rise and dismissal of heroes through a client connection. Each test
 * registers a new player, sends its request, and compares the reply code with the Player object
 * held in the server's world. The tests write quality, star and level straight into that object,
 * and read the outcome back from it.
 */
#include "ServerFixture.h"
#include "client/game/net/data/c/CHeroDismissal.h"
#include "client/game/net/data/c/CHeroStar.h"
#include "client/game/net/data/c/CPurge.h"
#include "client/game/net/data/s/SHeroDismissal.h"
#include "client/game/net/data/s/SHeroStar.h"
#include "client/game/net/data/s/SPurge.h"
#include "devserver/Rules.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// Quality advance by the demo purge table: its material and price, the stats raised by the two qualities'
// factors, and no hero record pushed (the client raises the quality on the reply itself).
TEST_F(ServerFixture, QualityAdvanceTakesThePurgeRowsMaterialAndPrice) {
    auto c = client();
    c->newPlayer("advancer");
    Player* p = server->world().find("advancer");
    // h refers to an element of p->heroes, so it shows the server's own changes, and stays valid
    // only while the roster neither grows nor shrinks.
    OwnedHero& h = p->heroes[0];
    h.quality = 1;
    c::CPurge req;
    req.heroid = h.id;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SPurge>()->code, 3);  // four iron stones needed
    Rules::give(server->tables(), *p, 10001, 4);
    // Read before the paid request: an attack of 51 has to become 51 / 1.0 * 1.2 = 61.2, rounded
    // up to 62.
    const int coins = p->coin, attack = h.attack;
    const std::size_t mark = c->all.size();
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SPurge>()->code, 0);
    EXPECT_EQ(h.quality, 2);
    EXPECT_EQ(p->coin, coins - 500);
    EXPECT_EQ(p->countOf(10001), 0);
    EXPECT_EQ(h.attack, static_cast<int>(std::ceil(attack / 1.0 * 1.2)));
    for (std::size_t i = mark; i < c->all.size(); ++i)
        EXPECT_NE(c->all[i].cmd, 14025) << "hero record pushed";
    h.quality = 7;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SPurge>()->code, 4);
}

TEST_F(ServerFixture, StarRiseNeedsTheRowsSoulsAndMoney) {
    auto c = client();
    c->newPlayer("riser");
    Player* p = server->world().find("riser");
    OwnedHero& h = p->heroes[0];
    c::CHeroStar req;
    req.heroid = h.id;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SHeroStar>()->code, 5);  // ten souls needed for the first star
    // Souls are items whose type is the hero's own type; of the 12 given, the first star takes 10
    // and leaves 2.
    Rules::give(server->tables(), *p, h.type, 12);
    const int coins = p->coin;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SHeroStar>()->code, 0);
    EXPECT_EQ(h.foster, 1);
    EXPECT_EQ(p->countOf(h.type), 2);
    EXPECT_EQ(p->coin, coins - 1000);
    h.foster = 5;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SHeroStar>()->code, 2);
}

TEST_F(ServerFixture, DismissalRefundsFiftyDiamondsAndTheLevelsItemsButNeverTheLastHero) {
    auto c = client();
    c->newPlayer("dismisser");
    Player* p = server->world().find("dismisser");
    c::CHeroDismissal req;
    req.id = p->heroes[0].id;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SHeroDismissal>()->code, 127);
    // The second hero is what makes a dismissal possible. The returned pointer must not be used
    // after the dismissal, which removes that hero from the roster.
    OwnedHero* second = Rules::addHero(server->tables(), *p, 30001);
    ASSERT_TRUE(second);
    second->level = 1;
    const int diamonds = p->diamond, potions = p->countOf(3001);
    req.id = second->id;
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SHeroDismissal>()->code, 0);
    EXPECT_EQ(p->heroes.size(), 1u);
    EXPECT_EQ(p->diamond, diamonds + 50);
    EXPECT_EQ(p->countOf(3001), potions + 1);  // level 1 gives a small potion back
}

}  // namespace
}  // namespace devserver::test
