/*
 * Plays the arena through a client's messages while setting up and checking the same player
 * directly in the server's world. A test registers a player first, then reads the ranking or makes
 * a challenge. A fight takes two requests: the challenge, which answers with a code and the units,
 * and then a battle request, which brings the record. Changes written to the Player count from the
 * next request on, which is how the tests force a win, a loss, an empty purse or a used-up day.
 */
#include "ServerFixture.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CColiseumChance.h"
#include "client/game/net/data/c/CColiseumPoses.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/net/data/c/CColiseumRegister.h"
#include "client/game/net/data/c/CColiseumReport.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/c/CGetColiseumPoses.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SColiseumChance.h"
#include "client/game/net/data/s/SColiseumPoses.h"
#include "client/game/net/data/s/SColiseumPrizeSend.h"
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumRegister.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "devserver/ArenaService.h"
#include "devserver/Services.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// The helpers share `c`, which is null until `registered` has run; a second call would replace the
// client the others speak through.
class Arena : public ServerFixture {
protected:
    // A new player registered in the arena under `name`.
    Player* registered(const std::string& account, const std::string& name) {
        c = client();
        c->newPlayer(account);
        c::CColiseumRegister reg;
        reg.name = name;
        reg.picture = 3;
        c->send(reg);
        auto r = c->waitMessage<s::SColiseumRegister>();
        EXPECT_TRUE(r && r->code == 0);
        return server->world().find(account);
    }
    std::shared_ptr<s::SColiseumRankInfo> ranking() {
        c->send(c::CColiseumRankInfo{});
        return c->waitMessage<s::SColiseumRankInfo>();
    }
    // With type 1, `id` and `index` both carry the place challenged, and a mismatch is refused.
    // With type 2, `id` is that of a report entry and `index` is 0.
    std::shared_ptr<s::SColiseumRivalFightInfo> challenge(int id, int type, int index) {
        c::CColiseumRivalFightInfo f;
        f.id = id;
        f.type = static_cast<std::uint8_t>(type);
        f.index = index;
        c->send(f);
        return c->waitMessage<s::SColiseumRivalFightInfo>();
    }
    std::unique_ptr<RawClient> c;
};

TEST_F(Arena, RankingHoldsTheOwnRowAndMovesAfterAWonFight) {
    Player* p = registered("arena1", "Ironclad");
    auto before = ranking();
    ASSERT_TRUE(before);
    // A newcomer enters at place 21, so place 20 is the next one up.
    EXPECT_EQ(before->rank, 21);
    // Starting from 0 makes a ranking without the player's own row fail the check below.
    int own = 0;
    for (const auto& row : before->targets)
        if (row->rid == p->uid) own = row->pos;
    EXPECT_EQ(own, 21);
    // Strong enough to beat any robot.
    for (auto& h : p->heroes) h.hp = h.attack = h.defend = 1000000;
    auto accepted = challenge(20, 1, 20);
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->code, 0);
    EXPECT_FALSE(accepted->messege.empty());
    c::CBattle b;
    // The challenge alone moves nobody; this request, naming the accepted place, has the fight
    // played.
    b.type = 3;
    b.currentCheckPoint = static_cast<std::int16_t>(accepted->id);
    b.pos = 0;
    c->send(b);
    auto fought = c->waitMessage<s::SBattle>();
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->success, 1);
    // The record fights the units the challenge named, from the hit points it gave them.
    for (const auto& unit : accepted->messege) {
        // A seat missing from the record leaves -1, which shows up as a mismatch instead of
        // passing unnoticed.
        int hp = -1;
        for (const auto& start : fought->battleHeroes)
            if (start->pos == unit->seat) hp = start->hp;
        EXPECT_EQ(hp, unit->hp) << "seat " << unit->seat;
    }
    auto after = ranking();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->rank, 20);
    EXPECT_EQ(after->wars, before->wars - 1);
    for (const auto& row : after->targets) {
        if (row->pos == 21) {
            EXPECT_NE(row->rid, p->uid);
        }
    }
    // The report names the beaten robot, and a revenge finds it at its new place.
    c->send(c::CColiseumReport{});
    auto reports = c->waitMessage<s::SColiseumReport>();
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->lists.size(), 1u);
    EXPECT_EQ(reports->lists[0]->win, 1);
    // The report entry's id stands in for a place here. The answer is 21 because the player took
    // place 20 and the robot dropped to the place the player had left.
    auto revenge = challenge(reports->lists[0]->id, 2, 0);
    ASSERT_TRUE(revenge);
    EXPECT_EQ(revenge->code, 0);
    EXPECT_EQ(revenge->id, 21);
}

TEST_F(Arena, TheFirstWonFightIsAnnouncedToEveryPlayerOnce) {
    // Has to be in the game before the first win, or there would be nobody else to receive the
    // announcement.
    auto bystander = client();
    bystander->newPlayer("bystander");
    Player* p = registered("arena3", "Vanguard");
    for (auto& h : p->heroes) h.hp = h.attack = h.defend = 1000000;
    // The places go upwards one at a time: winning at 20 moves the player there from 21, and 19 is
    // then the next.
    for (int place : {20, 19}) {
        auto accepted = challenge(place, 1, place);
        ASSERT_TRUE(accepted && accepted->code == 0) << place;
        c::CBattle b;
        b.type = 3;
        b.currentCheckPoint = static_cast<std::int16_t>(accepted->id);
        b.pos = 0;
        c->send(b);
        ASSERT_EQ(c->waitMessage<s::SBattle>()->success, 1) << place;
    }
    auto line = bystander->waitMessage<s::SChat>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->type, 3);
    EXPECT_EQ(line->name, "Vanguard");
    EXPECT_EQ(line->content, "Vanguard has won a first arena fight!");
    // Both fights are over and the first line has been read, so a second announcement would turn
    // up within this short wait.
    EXPECT_FALSE(bystander->waitFor(s::SChat::CMD, 0.2)) << "the second win is not announced";
}

// A won fight pays honour, coins and the stand-in's prize items (an Iron Stone and a Small
// Potion), announced by the prize push before the record, which carries the items and the fighters'
// unchanged levels; a lost fight pays nothing.
TEST_F(Arena, AWonFightPaysThePrizeAndALostOneNothing) {
    Player* p = registered("prize@arena", "Prizefighter");
    // Sends the battle request without waiting for the record, so that the caller can look for the
    // prize push that comes ahead of it.
    auto fight = [&](int place) {
        auto accepted = challenge(place, 1, place);
        EXPECT_TRUE(accepted && accepted->code == 0);
        c::CBattle b;
        b.type = 3;
        b.currentCheckPoint = static_cast<std::int16_t>(place);
        b.pos = 0;
        c->send(b);
    };
    const int honor = p->honor, coin = p->coin;
    // With every stat at 1 the fight is lost and the player stays at 21, so the same place can be
    // challenged again below.
    for (auto& h : p->heroes) h.hp = h.attack = h.defend = 1;
    fight(20);
    auto lost = c->waitMessage<s::SBattle>();
    ASSERT_TRUE(lost);
    ASSERT_EQ(lost->success, 0);
    EXPECT_TRUE(lost->props.empty() && lost->equip.empty());
    EXPECT_FALSE(c->waitFor(s::SColiseumPrizeSend::CMD, 0.2));
    EXPECT_EQ(p->honor, honor);
    EXPECT_EQ(p->coin, coin);

    for (auto& h : p->heroes) h.hp = h.attack = h.defend = 1000000;
    fight(20);
    auto prize = c->waitMessage<s::SColiseumPrizeSend>();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->honor, ArenaService::WinHonor);
    EXPECT_EQ(prize->gold, ArenaService::WinGold);
    EXPECT_EQ(prize->diamond, 0);
    auto won = c->waitMessage<s::SBattle>();
    ASSERT_TRUE(won);
    ASSERT_EQ(won->success, 1);
    std::vector<int> types;
    for (const auto& g : won->props) types.push_back(g->type);
    // Comparing whole vectors also checks the order of the items and that none is paid twice.
    EXPECT_EQ(types,
              (std::vector<int>{std::begin(ArenaService::WinItems), std::end(ArenaService::WinItems)}));
    ASSERT_FALSE(won->upgrade.empty());
    for (const auto& up : won->upgrade) {
        // `up->id` holds a seat, not a hero's id, so the hero is looked up by seat.
        const OwnedHero* h = nullptr;
        for (const auto& own : p->heroes)
            if (own.seat == up->id) h = &own;
        ASSERT_NE(h, nullptr) << up->id;
        EXPECT_EQ(up->level, h->level);
        EXPECT_EQ(up->exp, h->exp);
    }
    // The amounts were noted before the lost fight, so these sums cover both fights and hold only
    // if the loss paid nothing.
    EXPECT_EQ(p->honor, honor + ArenaService::WinHonor);
    EXPECT_EQ(p->coin, coin + ArenaService::WinGold);
}

TEST_F(Arena, ChallengesOfTheOwnPlaceOrAMovedRankingAreRefused) {
    Player* p = registered("arena2", "Bastion");
    // Place 21 is the player's own.
    EXPECT_EQ(challenge(21, 1, 21)->code, 3);
    // Place and index disagree, as they would if the ranking had changed since the client last saw
    // it.
    EXPECT_EQ(challenge(19, 1, 18)->code, 4);
    p->arenaChances = 0;
    // Place and index agree this time, which leaves the missing fights as the reason for the
    // refusal.
    EXPECT_EQ(challenge(19, 1, 19)->code, 1);
}

TEST_F(Arena, PurchasesArePricedByCountAndGatedByVip) {
    Player* p = registered("arena3", "Warden");
    p->diamond = 1000;
    auto buy = [&] {
        c->send(c::CColiseumChance{});
        return c->waitMessage<s::SColiseumChance>();
    };
    // The VIP table's rows start at VIP 0 (id 1): VIP 0 buys once, VIP 1 twice; each buys five fights.
    const int chances = p->arenaChances;
    auto first = buy();
    EXPECT_EQ(first->code, 0);
    EXPECT_EQ(first->wars, chances + 5);
    EXPECT_EQ(p->diamond, 1000 - 30);
    // Code 4 means the VIP level's purchases are used up; 970 diamonds are still there, so it is
    // not a matter of price.
    EXPECT_EQ(buy()->code, 4);
    p->vip = 1;
    auto second = buy();
    EXPECT_EQ(second->code, 0);
    EXPECT_EQ(second->wars, chances + 10);
    // The second purchase costs 55 after the first one's 30, leaving 915; the refused attempt
    // between them cost nothing.
    EXPECT_EQ(p->diamond, 1000 - 30 - 55);
    EXPECT_EQ(buy()->code, 4);
    // Counts the purchases made, not the attempts: two went through and two were refused.
    EXPECT_EQ(ranking()->chance, 2);
    p->vip = 3;
    p->diamond = 10;
    // VIP 3 lifts the limit again, so the refusal is now code 1, for too few diamonds.
    EXPECT_EQ(buy()->code, 1);
}

TEST_F(Arena, TheDefenceIsSavedApartFromTheBattleLineUp) {
    Player* p = registered("arena4", "Keeper");
    const int hero = p->heroes[0].id, seat = p->heroes[0].seat;
    c::CColiseumPoses save;
    auto pos = std::make_shared<vo::coliseumPosesVO>();
    pos->id = hero;
    pos->pos = 7;
    save.poses.push_back(pos);
    c->send(save);
    EXPECT_EQ(c->waitMessage<s::SColiseumPoses>()->code, 0);
    // The battle seat is the same as before, although the defence puts this hero at 7.
    EXPECT_EQ(p->heroes[0].seat, seat);
    c->send(c::CGetColiseumPoses{});
    auto saved = c->waitMessage<s::SGetColiseumPoses>();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->poses.size(), 1u);
    EXPECT_EQ(saved->poses[0]->pos, 7);
    // `save` holds this same object by pointer, so the message sent next carries the new id.
    pos->id = hero + 99;  // not owned
    c->send(save);
    EXPECT_EQ(c->waitMessage<s::SColiseumPoses>()->code, 1);
}

// The arena's fights and their purchases are a day's: a new day of the server's clock gives a player
// without fights the day's count again and starts the purchases at 0; fights left over stay.
TEST_F(Arena, ANewServerDayGivesTheDaysFightsAndPurchasesAgain) {
    Player* p = registered("daily@arena", "Dailyfighter");
    // Each row gives the fights left and purchases made before midnight, then what the next day
    // shows. With 0 left the day's count comes back; with 8 left it stays 8, neither topped up nor
    // reset.
    struct Day {
        int left, bought, wars, chance;
    } days[] = {{0, 2, ArenaService::DailyFights, 0}, {8, 1, 8, 0}};
    p->arenaChances = 0;
    p->arenaBuys = 2;
    auto today = ranking();
    ASSERT_TRUE(today);
    EXPECT_EQ(today->wars, 0) << "the same day: nothing comes back";
    EXPECT_EQ(today->chance, 2);
    int moved = 0;
    for (const auto& d : days) {
        p->arenaChances = d.left;
        p->arenaBuys = d.bought;
        // 86400 seconds are one full day, so each row of the table is read on a new date.
        Services::moveClock(86400);
        moved += 86400;
        auto next = ranking();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->wars, d.wars) << d.left << " left";
        EXPECT_EQ(next->chance, d.chance) << d.left << " left";
    }
    // Takes back the 172800 seconds added by the two rows, so the clock is not left two days
    // ahead.
    Services::moveClock(-moved);
}

}  // namespace
}  // namespace devserver::test
