#include "ServerFixture.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/data/s/SNewhero.h"
#include "devserver/Rules.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// A recipe keyed by a hero type makes that hero from its souls: the reply names the hero's type, the souls
// and coins go and the roster gains the hero; a full roster refuses before anything is taken, and so does
// the same recipe once the hero is owned (no second copy).
TEST_F(ServerFixture, SoulRecipeForgesTheHero) {
    auto c = client();
    c->newPlayer("soulsmith");
    Player* p = server->world().find("soulsmith");
    Rules::give(server->tables(), *p, 30002, 12);  // Brynn's souls; the recipe takes 10 and 1000 coins
    c::CForge req;
    auto recipe = std::make_shared<vo::forgeIds>();
    recipe->id = 30002;
    req.ids.push_back(recipe);

    const int slots = p->herotab;
    p->herotab = static_cast<int>(p->heroes.size());
    c->send(req);
    auto full = c->waitMessage<s::SForge>();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->code, 3);
    EXPECT_TRUE(full->ids.empty());
    EXPECT_EQ(p->countOf(30002), 12);
    p->herotab = slots;

    const auto heroes = p->heroes.size();
    const int coins = p->coin;
    c->send(req);
    auto hero = c->waitMessage<s::SNewhero>();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->type, 30002);
    auto r = c->waitMessage<s::SForge>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    ASSERT_EQ(r->ids.size(), 1u);
    EXPECT_EQ(r->ids[0]->id, 30002);
    EXPECT_EQ(r->ids[0]->type, 0);
    ASSERT_EQ(p->heroes.size(), heroes + 1);
    EXPECT_EQ(p->heroes.back().type, 30002);
    EXPECT_EQ(p->countOf(30002), 2);
    EXPECT_EQ(p->coin, coins - 1000);

    Rules::give(server->tables(), *p, 30002, 10);
    c->send(req);
    auto owned = c->waitMessage<s::SForge>();
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->code, 6);
    EXPECT_TRUE(owned->ids.empty());
    EXPECT_EQ(p->heroes.size(), heroes + 1);
    EXPECT_EQ(p->countOf(30002), 12);
    EXPECT_EQ(p->coin, coins - 1000);
}

}  // namespace
}  // namespace devserver::test
