/*
 * These tests drive the tavern's hero offers and the soul wheel through a client connection, and
 * compare each reply with the Player object taken straight from the server's world. They also
 * write to that object (currencies, free-at times, heroes) to reach a state at once that play
 * would reach slowly. A request is followed by a wait for its reply, and the player is inspected
 * only after that. The reply pointer is reused from call to call, so a value needed later is
 * copied out first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ServerFixture.h"
#include "client/game/net/data/c/CBuyhero.h"
#include "client/game/net/data/c/CGetherosoul.h"
#include "client/game/net/data/c/CHerosoul.h"
#include "client/game/net/data/c/CSearchhero.h"
#include "client/game/net/data/s/SBuyhero.h"
#include "client/game/net/data/s/SGetherosoul.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "client/game/net/data/s/SSearchhero.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/TavernService.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// Asks for the offers and gives back a raw pointer that fits into ASSERT_TRUE, while `keep` owns
// the message. The pointer is good only until the next call with the same `keep`, which replaces
// the message. In these tests type 0 reads the offers as they stand and type 1 refreshes them.
s::SSearchhero* offers(RawClient& c, int type, std::shared_ptr<s::SSearchhero>& keep) {
    c::CSearchhero req;
    req.type = type;
    c.send(req);
    keep = c.waitMessage<s::SSearchhero>();
    return keep.get();
}

int heroesOf(const Player& p, int type) {
    return static_cast<int>(std::count_if(p.heroes.begin(), p.heroes.end(),
                                          [type](const OwnedHero& h) { return h.type == type; }));
}

// A hero's souls are items that carry the hero's own type number. The piles are summed because the
// same type may lie in more than one entry.
int soulsOf(const Player& p, int type) {
    int n = 0;
    for (const auto& i : p.items)
        if (i.type == type) n += i.pile;
    return n;
}

TEST_F(ServerFixture, OfferRefreshIsFreeAfterTheCooldownAndPricedByTheTimeLeftBefore) {
    auto c = client();
    c->newPlayer("taverner");
    Player* p = server->world().find("taverner");
    p->diamond = 100;
    std::shared_ptr<s::SSearchhero> r;
    ASSERT_TRUE(offers(*c, 0, r));
    EXPECT_EQ(r->code, 0);
    EXPECT_EQ(r->cd, 0) << "a new account refreshes for free";
    ASSERT_EQ(r->heroes.size(), 3u);
    // Copied now, because the next call to offers() replaces the message that r points to.
    const int first = r->heroes[0]->type;
    ASSERT_TRUE(offers(*c, 1, r));
    EXPECT_EQ(p->diamond, 100);
    EXPECT_NE(r->heroes[0]->type, first);
    // The five seconds of slack allow for the time that passes between the refresh and this check.
    EXPECT_GT(r->cd, TavernService::OFFER_COOLDOWN - 5);
    // With 120 seconds left at 0.5 diamonds a minute the refresh costs one diamond.
    p->tavernFreeAt = Services::now() + 120;
    ASSERT_TRUE(offers(*c, 1, r));
    EXPECT_EQ(r->code, 0);
    EXPECT_EQ(p->diamond, 99);
    // The same one-diamond price cannot be paid from an empty purse, so the refresh answers with
    // code 2. The free-at time is set again so that a price is due whatever the paid refresh did
    // to it.
    p->diamond = 0;
    p->tavernFreeAt = Services::now() + 120;
    ASSERT_TRUE(offers(*c, 1, r));
    EXPECT_EQ(r->code, 2);
    // Another account keeps its own cool-down.
    auto other = client();
    other->newPlayer("other");
    ASSERT_TRUE(offers(*other, 0, r));
    EXPECT_EQ(r->cd, 0);
}

TEST_F(ServerFixture, RecruitedOfferJoinsTheHeroesAndItsSlotEmpties) {
    auto c = client();
    c->newPlayer("recruiter");
    Player* p = server->world().find("recruiter");
    // Plenty of both currencies, so that a refused purchase below cannot be a matter of price.
    p->coin = p->diamond = 100000;
    std::shared_ptr<s::SSearchhero> r;
    ASSERT_TRUE(offers(*c, 0, r));
    const std::size_t heroes = p->heroes.size();
    c::CBuyhero buy;
    // Slots are numbered from 1 in the request but from 0 in the reply's list, so id 2 buys
    // heroes[1].
    buy.id = 2;
    c->send(buy);
    auto bought = c->waitMessage<s::SBuyhero>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->code, 0);
    EXPECT_EQ(p->heroes.size(), heroes + 1);
    // r still holds the offers fetched before the purchase, which makes it the record of what slot
    // 2 contained.
    EXPECT_EQ(p->heroes.back().type, r->heroes[1]->type);
    c->send(buy);
    EXPECT_EQ(c->waitMessage<s::SBuyhero>()->code, 127) << "a slot is bought once";
    // Type 0 does not refill the bought slot: three offers less one leaves two.
    ASSERT_TRUE(offers(*c, 0, r));
    EXPECT_EQ(r->heroes.size(), 2u);
}

TEST_F(ServerFixture, TheTavernOffersNoHeroThePlayerOwns) {
    auto c = client();
    c->newPlayer("collector");
    Player* p = server->world().find("collector");
    // Every hero but two is owned: only those two are offered, whatever the refresh.
    const auto& rows = server->game().tables().rows("hero");
    ASSERT_GT(rows.size(), 3u);
    // The size check above makes these two different rows. The test also relies on a new account
    // owning neither of the two heroes.
    const int free1 = Tables::num(rows[1], "type"), free2 = Tables::num(rows[rows.size() - 1], "type");
    // Heroes the new account already has are skipped, so that none is gained a second time here.
    for (const auto& row : rows)
        if (const int type = Tables::num(row, "type");
            type != free1 && type != free2 && !Rules::owns(*p, type))
            Rules::addHero(server->game().tables(), *p, type);
    p->herotab = 100;
    std::shared_ptr<s::SSearchhero> r;
    for (int refresh = 0; refresh < 4; ++refresh) {
        ASSERT_TRUE(offers(*c, 1, r));
        // The set shows which heroes are offered but hides repeats: free1, free1, free2 would
        // compare equal to the expected set. The size check after it catches that case, since the
        // list would then hold three entries.
        std::set<int> offered;
        for (const auto& h : r->heroes) offered.insert(h->type);
        EXPECT_EQ(offered, (std::set<int>{free1, free2})) << "refresh " << refresh;
        EXPECT_EQ(r->heroes.size(), 2u) << "each hero is offered once";
    }
    // An offer kept from before its hero joined another way is withdrawn.
    Rules::addHero(server->game().tables(), *p, free1);
    // Type 0 is used on purpose: a refresh would draw new offers and not show what happens to the
    // one that was kept.
    ASSERT_TRUE(offers(*c, 0, r));
    ASSERT_EQ(r->heroes.size(), 1u);
    EXPECT_EQ(r->heroes[0]->type, free2);
}

TEST_F(ServerFixture, AHeroGainedAgainTurnsIntoItsSouls) {
    auto c = client();
    c->newPlayer("twice");
    Player* p = server->world().find("twice");
    p->coin = p->diamond = 100000;
    std::shared_ptr<s::SSearchhero> r;
    ASSERT_TRUE(offers(*c, 0, r));
    const int type = r->heroes[0]->type;
    // The offered hero joins another way (a reward, a mercenary) before the offer is bought.
    ASSERT_EQ(heroesOf(*p, type), 0);
    // The offers are not asked for again after this line. As the test above shows, asking would
    // withdraw the offer, and slot 1 must still be open when the purchase arrives.
    Rules::addHero(server->game().tables(), *p, type);
    c::CBuyhero buy;
    buy.id = 1;
    c->send(buy);
    auto bought = c->waitMessage<s::SBuyhero>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->code, 0);
    EXPECT_EQ(heroesOf(*p, type), 1) << "no second hero of one type";
    EXPECT_EQ(soulsOf(*p, type), Rules::duplicateSouls(server->game().tables()));
}

// A mercenary is a hero to gain: none of them is a hero that every new player already has.
TEST_F(ServerFixture, NoMercenaryIsAHeroANewPlayerStartsWith) {
    auto c = client();
    c->newPlayer("newcomer");
    const Player* p = server->world().find("newcomer");
    // With an empty hero list the loop below would pass without proving anything.
    ASSERT_FALSE(p->heroes.empty());
    for (const auto& row : server->game().tables().rows("mercenary"))
        EXPECT_FALSE(Rules::owns(*p, Tables::num(row, "heroID"))) << "mercenary " << Tables::num(row, "id");
}

TEST_F(ServerFixture, SoulWheelCountdownsArePerAccountAndRefillWhenTheyRunOut) {
    auto c = client();
    c->newPlayer("wheeler");
    Player* p = server->world().find("wheeler");
    p->coin = 100000;
    c::CHerosoul ask;
    ask.type = 0;
    c->send(ask);
    auto state = c->waitMessage<s::SHerosoul>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->code, 0);
    // Five seconds of slack again, here for both countdowns of a wheel that was just made.
    EXPECT_GT(state->time, TavernService::WHEEL_SECONDS - 5);
    EXPECT_GT(state->coin_time, TavernService::COIN_SECONDS - 5);
    EXPECT_EQ(state->herosoul.size(), 8u);
    c::CGetherosoul draw;
    draw.type = 1;
    c->send(draw);
    auto drawn = c->waitMessage<s::SGetherosoul>();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->code, 0);
    // The reply's num serves as the count of draws left after this one. After the refill,
    // lefttimes has to be above it.
    const int left = drawn->num;
    // The wheel's countdown ran out: a new wheel and a new countdown, and the coin draws are full again.
    p->soulRefreshAt = p->soulCoinAt = Services::now() - 1;
    // Both times now lie one second in the past, so this request must already report the renewed
    // wheel.
    c->send(ask);
    state = c->waitMessage<s::SHerosoul>();
    ASSERT_TRUE(state);
    EXPECT_GT(state->time, 0);
    EXPECT_GT(state->lefttimes, left);
    for (const auto& s : state->herosoul) EXPECT_EQ(s->type, 0) << "every soul of a new wheel is there";
}

}  // namespace
}  // namespace devserver::test
