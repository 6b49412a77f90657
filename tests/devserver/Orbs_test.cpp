/*
 * Tests orb draws, the feeding of orbs to other orbs, and the lucky wheel. Two helpers wrap the
 * orb requests, so a test can follow which levels are open between draws. Coins, diamonds, open
 * levels and items are set directly on the server's Player, which fixes the starting point
 * although a draw's outcome may vary.
 */
#include "ServerFixture.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CLuck_start.h"
#include "client/game/net/data/c/CMagicOrbsState.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SLuck_start.h"
#include "client/game/net/data/s/SMagicOrbsState.h"
#include "devserver/Tables.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// Asks the server instead of reading p->orbOpen, so the result is what a client would be shown.
// Without a reply the list is empty.
std::vector<int> openLevels(RawClient& c) {
    c.send(c::CMagicOrbsState{});
    auto r = c.waitMessage<s::SMagicOrbsState>();
    std::vector<int> open;
    if (r)
        for (const auto& st : r->magicOrbs)
            if (st->state) open.push_back(st->level);
    return open;
}

// Returns a copy of the reply, or a default-built one if none came, so callers can read its fields
// without a null check.
s::SGetMagicOrbs draw(RawClient& c, int level) {
    c::CGetMagicOrbs req;
    req.level = level;
    c.send(req);
    auto r = c.waitMessage<s::SGetMagicOrbs>();
    return r ? *r : s::SGetMagicOrbs{};
}

TEST_F(ServerFixture, OrbDrawsOpenTheNextLevelAndCloseTheirOwnWithEachOrbAnItemOfItsOwn) {
    auto c = client();
    c->newPlayer("orbs");
    Player* p = server->world().find("orbs");
    p->coin = 100000;
    p->diamond = 0;
    EXPECT_EQ(openLevels(*c), (std::vector<int>{1}));
    EXPECT_EQ(draw(*c, 2).code, 127);  // closed
    auto first = draw(*c, 1);
    ASSERT_EQ(first.code, 0);
    EXPECT_EQ(first.level, 2);  // the reply names the level it opened
    EXPECT_EQ(openLevels(*c), (std::vector<int>{1, 2}));
    auto second = draw(*c, 2);
    ASSERT_EQ(second.code, 0);
    EXPECT_NE(second.id, first.id);
    // Level 2 closes after its draw whatever happens, and level 3 is open only if the reply named
    // it; level 1 stays open throughout.
    EXPECT_EQ(openLevels(*c), (second.level == 3 ? std::vector<int>{1, 3} : std::vector<int>{1}));
    EXPECT_EQ(p->coin, 100000 - 1000 - 2000);
    for (int id : {first.id.value, second.id.value}) {
        ASSERT_TRUE(p->item(id));
        EXPECT_EQ(p->item(id)->pile, 1);
        EXPECT_EQ(p->item(id)->level, 1);
    }
    // Coins short is code 1, which the client reads as coins short; a diamond price short is code 4,
    // after the true diamond count, so the client can say diamonds.
    p->coin = 0;
    EXPECT_EQ(draw(*c, 1).code, 1);
    p->coin = 100000;
    p->diamond = 3;
    // Level 1 is left out of the set and still shows as open in the last check, so it doesn't
    // depend on being stored here.
    p->orbOpen = {4};
    c->all.clear();
    EXPECT_EQ(draw(*c, 4).code, 4);
    ASSERT_GE(c->all.size(), 2u);
    const auto& count = c->all[c->all.size() - 2];
    ASSERT_EQ(count.cmd, s::SGet_game_diamond::CMD);
    EXPECT_EQ(RawClient::decode<s::SGet_game_diamond>(count)->diamond, 3);
    EXPECT_EQ(p->coin, 100000);
    EXPECT_EQ(openLevels(*c), (std::vector<int>{1, 4}));  // a refused draw closes nothing
}

TEST_F(ServerFixture, SwallowingAddsTheFodderExperienceByTheLevelRowsAndStopsAtTheTop) {
    auto c = client();
    c->newPlayer("jewels");
    Player* p = server->world().find("jewels");
    p->coin = 100000;
    // Puts an orb straight into the player's items with an id from the player's own counter, and
    // returns the id for use as target or fodder.
    auto orb = [&](int type, int level, int exp) {
        OwnedItem i;
        i.id = p->nextItemId++;
        i.type = type;
        i.pile = 1;
        i.level = level;
        i.exp = exp;
        p->items.push_back(i);
        return i.id;
    };
    auto swallow = [&](int target, std::vector<int> ids) {
        c::CJewelry req;
        req.id = target;
        req.ids.assign(ids.begin(), ids.end());
        c->send(req);
        auto r = c->waitMessage<s::SJewelry>();
        return r ? *r : s::SJewelry{};
    };
    // Ruby (quality 1): level 1 needs 100, level 2 200. Two level-3 fodder give 60 each.
    const int ruby = orb(2001, 1, 90);
    // 90 + 2 * 60 = 210 points; 100 of them pay for level 2, and the remaining 110 stay below the
    // 200 that the next level needs. Each fodder costs 150 coins.
    auto r = swallow(ruby, {orb(2006, 3, 0), orb(2006, 3, 0)});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.exp, 90 + 120 - 100);
    EXPECT_EQ(p->coin, 100000 - 2 * 150);
    // A fodder whose level has no row fails as a whole.
    const int odd = orb(2006, 77, 0);
    r = swallow(ruby, {odd});
    EXPECT_EQ(r.code, 127);
    EXPECT_TRUE(p->item(odd));
    EXPECT_EQ(r.level, 2);
    // At the top level the experience stays 0.
    const int top = orb(2001, 9, 0);
    // The fodder lifts level 9 to 10, the top, where leftover points are dropped.
    r = swallow(top, {orb(2005, 10, 0)});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.level, 10);
    EXPECT_EQ(r.exp, 0);
    // With no coins the refusal is code 4, unlike the 127 for fodder without a row, and the ruby
    // keeps its level.
    p->coin = 0;
    r = swallow(ruby, {orb(2006, 1, 0)});
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(p->item(ruby)->level, 2);
}

TEST_F(ServerFixture, TheWheelsPoolGrowsPerAccountAndAStarlessSpinIsRefused) {
    auto c = client();
    c->newPlayer("wheel");
    Player* p = server->world().find("wheel");
    p->luck = 2;
    const int pool = p->luckPool;
    c->send(c::CLuck_start{});
    auto r = c->waitMessage<s::SLuck_start>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    EXPECT_GE(r->pos, 1);
    EXPECT_LE(r->pos, 20);
    EXPECT_EQ(p->luck, 1);
    // The reply carries the pool as it stands after the spin: 20 more than before, or 500.
    EXPECT_EQ(r->diamond, p->luckPool);
    EXPECT_TRUE(p->luckPool == pool + 20 || p->luckPool == 500);
    p->luck = 0;
    c->send(c::CLuck_start{});
    EXPECT_EQ(c->waitMessage<s::SLuck_start>()->code, 1);
}

}  // namespace
}  // namespace devserver::test
