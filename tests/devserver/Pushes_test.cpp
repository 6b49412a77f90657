/*
 * Checks that each catalogued request is either served or listed as unserved, then tests tasks,
 * achievements, sign-in rewards, gems, the ranking and announcements against a running server.
 * Much of it concerns pushes: which frames the server sends unasked, and whether they precede the
 * reply that belongs to them. For this a test notes c->all.size() as a mark before a request and
 * later examines the frames from that mark on. Two derived fixtures add chat commands that change
 * the game state, and a player with an armour and a gem.
 */
#include <algorithm>

#include "ServerFixture.h"
#include "client/game/net/data/RequestCatalogue.h"
#include "client/game/net/data/c/CAttain_get.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CEmbed.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CInitTask.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CPlatformShare.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/c/CUnembed.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SAttain_get.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/data/s/SAttaintoday.h"
#include "client/game/net/data/s/SAttaintoday_send.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SDelGoods.h"
#include "client/game/net/data/s/SEmbed.h"
#include "client/game/net/data/s/SGetTask.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_sign.h"
#include "client/game/net/data/s/SInitTask.h"
#include "client/game/net/data/s/SNewhero.h"
#include "client/game/net/data/s/SOpenTask.h"
#include "client/game/net/data/s/SPlatformShare.h"
#include "client/game/net/data/s/SRankList.h"
#include "client/game/net/data/s/SSendTask.h"
#include "client/game/net/data/s/SUnembed.h"
#include "client/game/net/data/s/SUpdateTask.h"
#include "devserver/Achievements.h"
#include "devserver/Announcements.h"
#include "devserver/BattleService.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/SocialService.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// The commands received since `from`, in order.
std::vector<int> cmdsSince(const RawClient& c, std::size_t from) {
    std::vector<int> out;
    for (std::size_t i = from; i < c.all.size(); ++i) out.push_back(c.all[i].cmd);
    return out;
}

// Compares the first occurrence of each command, and is false if either is absent, so a push that
// never went out fails the check too.
bool before(const std::vector<int>& cmds, int first, int then) {
    auto a = std::find(cmds.begin(), cmds.end(), first), b = std::find(cmds.begin(), cmds.end(), then);
    return a != cmds.end() && b != cmds.end() && a < b;
}

constexpr int ShareTask = 6;

// Needs no running server: it fills a handler table the way the server does and holds it against
// the client's catalogue.
TEST(RequestTable, EveryRequestClassIsServedOrListedWithItsReason) {
    Handlers handlers;
    Services::install(handlers);
    for (const auto& [cmd, entry] : RequestCatalogue::cmdData().entries()) {
        const auto listed = Services::unserved().find(cmd);
        const bool served = handlers.find(cmd) != nullptr;
        // The inequality of two bools is an exclusive or: a request both served and listed fails,
        // and so does one that is neither.
        EXPECT_TRUE(served != (listed != Services::unserved().end()))
            << entry.name << " (" << cmd << ") must be served or listed as not served, not both";
        if (listed != Services::unserved().end()) {
            EXPECT_FALSE(listed->second.empty()) << cmd;
        }
    }
}

TEST_F(ServerFixture, ARequestWithoutAHandlerGetsTheFailureCodeNotSuccess) {
    auto c = client();
    c->newPlayer("unserved");
    // Takes the handler away from a request that normally has one, so the server still knows the
    // command and its reply type but has nothing to run.
    server->game().handlers().remove(c::CPlatformShare::CMD);
    c::CPlatformShare share;
    share.id = 1;
    c->send(share);
    auto reply = c->waitMessage<s::SPlatformShare>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 127);
    EXPECT_TRUE(logged("36006 not served"));
}

TEST_F(ServerFixture, TheShareTaskIsDoneOnlyWhenTheServerCountedTheShare) {
    auto c = client();
    c->newPlayer("sharer");
    Player* p = server->world().find("sharer");
    c->send(c::CInitTask{});
    auto tasks = c->waitMessage<s::SInitTask>();
    ASSERT_TRUE(tasks);
    auto entry =
        std::find_if(tasks->ids.begin(), tasks->ids.end(), [](auto& t) { return t->id == ShareTask; });
    ASSERT_NE(entry, tasks->ids.end());
    EXPECT_EQ((*entry)->state, 0);
    c::CGetTask claim;
    claim.id = ShareTask;
    c->send(claim);
    // Code 1 means the task is offered but not done yet; the claim must not pay out just because
    // the client asks.
    EXPECT_EQ(c->waitMessage<s::SGetTask>()->code, 1);

    c::CPlatformShare share;
    share.id = 1;
    const std::size_t mark = c->all.size();
    c->send(share);
    auto shared = c->waitMessage<s::SPlatformShare>();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->code, 0);
    const auto cmds = cmdsSince(*c, mark);
    // The task pushes must come before the share reply, so that the client already holds the new
    // task state when it handles the reply.
    EXPECT_TRUE(before(cmds, s::SUpdateTask::CMD, s::SPlatformShare::CMD));
    EXPECT_TRUE(before(cmds, s::SSendTask::CMD, s::SPlatformShare::CMD));

    const int diamonds = p->diamond;
    c->send(claim);
    EXPECT_EQ(c->waitMessage<s::SGetTask>()->code, 0);
    EXPECT_EQ(p->diamond, diamonds + 15);
    // The claim above used up the share task, so a further share has nothing to count towards and
    // gets code 1 instead of 0.
    c->send(share);  // no share task left to count it
    EXPECT_EQ(c->waitMessage<s::SPlatformShare>()->code, 1);
}

// Starts the server with chat commands allowed, in place of the base fixture's own start, so a
// test can move the game forward by sending lines such as "#stage 5".
class GmServer : public ServerFixture {
protected:
    void SetUp() override {
        DevSettings gm;
        gm.allowGm = true;
        start(gm);
    }
    // Waits for the chat reply, which keeps a caller from running ahead of its command. A failed
    // ASSERT here leaves only this helper; the calling test goes on, marked as failed.
    void say(RawClient& c, const std::string& line) {
        c::CChatSend m;
        m.type = 1;
        m.content = line;
        c.send(m);
        ASSERT_TRUE(c.waitMessage<s::SChatSend>());
    }
};

TEST_F(GmServer, TasksOpenWithTheStageAndThePushSaysSo) {
    auto c = client();
    c->newPlayer("opener");
    c->send(c::CInitTask{});
    auto tasks = c->waitMessage<s::SInitTask>();
    ASSERT_TRUE(tasks);
    for (const auto& t : tasks->ids) EXPECT_NE(t->id, 2) << "the stage-5 task is not offered at stage 1";
    c::CGetTask claim;
    claim.id = 2;
    c->send(claim);
    // Code 2 is for a task not offered at all, as opposed to code 1 for one that is offered but
    // unfinished.
    EXPECT_EQ(c->waitMessage<s::SGetTask>()->code, 2);
    say(*c, "#stage 5");
    // Gathers pushes that may still be on their way after the chat reply.
    c->pump(0.2);
    std::vector<int> opened;
    for (std::size_t i = 0; i < c->all.size(); ++i)
        if (c->all[i].cmd == s::SOpenTask::CMD)
            opened.push_back(RawClient::decode<s::SOpenTask>(c->all[i])->id);
    // The order in which the tasks open doesn't matter here, only which ones do.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<int>{2, 3, 4}));
}

TEST_F(GmServer, AnAchievementReachedMidSessionIsPushedAndClaimable) {
    auto c = client();
    c->newPlayer("collector");
    Player* p = server->world().find("collector");
    c->send(c::CAttain_init{});
    auto list = c->waitMessage<s::SAttain_init>();
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->ids.empty());
    EXPECT_EQ(list->ids[0]->id, 1);
    EXPECT_EQ(list->ids[0]->type, 0);

    // With the starting hero this makes two, so progress is pushed with num 2, but the row asks
    // for three and must not be reported as reached.
    say(*c, "#hero 30006 1");
    auto progress = c->waitMessage<s::SAttaintoday_send>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->id, 1);
    EXPECT_EQ(progress->num, 2);
    EXPECT_FALSE(c->waitFor(s::SAttain_send::CMD, 0.2)) << "two heroes of three";

    // The third hero completes row 1, and the push for it comes without the client asking for the
    // list again.
    say(*c, "#hero 30004 1");
    auto reached = c->waitMessage<s::SAttain_send>();
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->id, 1);

    c::CAttain_get claim;
    claim.id = 1;
    const int diamonds = p->diamond;
    c->send(claim);
    auto got = c->waitMessage<s::SAttain_get>();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->code, 0);
    // The reply to a claim names the next row of the chain, here 2, and not the row just paid.
    // Claiming row 1 again then fails with code 1.
    EXPECT_EQ(got->id, 2);
    EXPECT_EQ(got->type, 0);
    EXPECT_EQ(p->diamond, diamonds + 20);
    c->send(claim);
    EXPECT_EQ(c->waitMessage<s::SAttain_get>()->code, 1);

    // The chain's last row pays one hero of the type its reward names, not pieces of its soul.
    for (int type : {30001, 30002, 30003}) say(*c, "#hero " + std::to_string(type) + " 1");
    ASSERT_TRUE(c->waitMessage<s::SAttain_send>());
    const std::size_t heroes = p->heroes.size();
    // A hero's souls are counted under the hero's own type, so an unchanged count of 30007 shows
    // that the reward was a whole hero.
    const int souls = p->countOf(30007);
    claim.id = 2;
    c->send(claim);
    auto last = c->waitMessage<s::SAttain_get>();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->code, 0);
    ASSERT_EQ(p->heroes.size(), heroes + 1);
    EXPECT_EQ(p->heroes.back().type, 30007);
    EXPECT_EQ(p->countOf(30007), souls);
}

constexpr int DailyFighter = 3;  // daily row: win 3 battles today, 5000 coins

// The progress pushed for `id` since `from`, in order.
std::vector<int> progressSince(const RawClient& c, std::size_t from, int id) {
    std::vector<int> out;
    for (std::size_t i = from; i < c.all.size(); ++i)
        if (c.all[i].cmd == s::SAttaintoday_send::CMD) {
            auto m = RawClient::decode<s::SAttaintoday_send>(c.all[i]);
            if (m->id == id) out.push_back(m->num);
        }
    return out;
}

// Follows the daily row through one day, a change of day during the session, and a change of day
// between two sessions.
TEST_F(GmServer, TheDailyFighterCountsTodaysWinsAndStartsAgainTheNextDay) {
    auto c = client();
    c->newPlayer("daily");
    Player* p = server->world().find("daily");
    // Gives enough stamina for five fights and opens stage 100, which the starting line-up is
    // meant to lose.
    p->tired = 1000;
    p->tollgateid = 100;
    // Asks for the list anew at each call and returns the daily row's entry, or null if the reply
    // is missing or the row isn't in it.
    auto dailyEntry = [&]() -> std::shared_ptr<vo::AttainInfo> {
        c->send(c::CAttain_init{});
        auto list = c->waitMessage<s::SAttain_init>();
        if (!list) return nullptr;
        for (const auto& a : list->ids)
            if (a->id == DailyFighter) return a;
        return nullptr;
    };
    auto entry = dailyEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->num, 0);
    EXPECT_EQ(entry->type, 2) << "a daily entry, never claimable in the list";

    const std::size_t mark = c->all.size();
    int wins = 0, losses = 0;
    std::vector<int> coinsWon;  // coins each won fight brought
    // Wins and losses alternate, so counting lost fights as well would push numbers up to 5
    // instead of 1, 2, 3.
    for (int stage : {1, 100, 1, 100, 1}) {
        const int coins = p->coin;
        c::CBattle b;
        b.type = 1;
        b.currentCheckPoint = stage;
        c->send(b);
        auto fought = c->waitMessage<s::SBattle>();
        ASSERT_TRUE(fought);
        (fought->success ? wins : losses) += 1;
        if (fought->success) coinsWon.push_back(p->coin - coins);
    }
    ASSERT_EQ(wins, 3);
    ASSERT_EQ(losses, 2) << "stage 100 must beat the starting line-up";
    EXPECT_EQ(progressSince(*c, mark, DailyFighter), (std::vector<int>{1, 2, 3}))
        << "lost fights do not count";
    for (std::size_t i = mark; i < c->all.size(); ++i) EXPECT_NE(c->all[i].cmd, s::SAttain_send::CMD);

    // The third win pays at once and takes the entry out of the client's list for the day.
    ASSERT_EQ(coinsWon.size(), 3u);
    // The first and the third win are both on stage 1 and bring the same coins by themselves, so
    // the difference is the daily reward.
    EXPECT_EQ(coinsWon[2], coinsWon[0] + 5000);
    const auto cmds = cmdsSince(*c, mark);
    const auto gone = std::find(cmds.begin(), cmds.end(), s::SAttaintoday::CMD);
    ASSERT_NE(gone, cmds.end());
    // Counts the battle replies after the first removal push. One means the push left after four
    // replies and before the fifth, which is the third win.
    EXPECT_EQ(std::count(gone, cmds.end(), s::SBattle::CMD), 1) << "goes out before the third win's reply";
    c::CAttain_get claim;
    claim.id = DailyFighter;
    c->send(claim);
    EXPECT_EQ(c->waitMessage<s::SAttain_get>()->code, 1) << "paid already";

    // The next day: the client's entry is replaced by a fresh one, and it may be earned again.
    const std::size_t night = c->all.size();
    say(*c, "#day 1");
    // Each daily row must appear as a removal followed directly by an addition; the comparison
    // fixes the order of rows as well.
    std::vector<std::pair<int, int>> changes;  // id, 2 removed / 1 added
    for (std::size_t i = night; i < c->all.size(); ++i)
        if (c->all[i].cmd == s::SAttaintoday::CMD) {
            auto m = RawClient::decode<s::SAttaintoday>(c->all[i]);
            changes.emplace_back(m->id, m->num);
        }
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, int>>{{DailyFighter, 2}, {DailyFighter, 1}, {4, 2}, {4, 1}}))
        << "every daily row, the study row too";
    entry = dailyEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->num, 0);
    c->send(claim);
    // Code 2, not reached, replaces the earlier code 1, already paid: the new day has cleared both
    // the count and the payment.
    EXPECT_EQ(c->waitMessage<s::SAttain_get>()->code, 2) << "not reached today";

    // A day passing between sessions starts the counts again without pushes before the list.
    p->dailyCounts[Achievements::Battles] = 3;
    // Sets the saved day back to yesterday with three battles counted, which looks like a player
    // who left before midnight and returns now.
    p->dailyDay = Services::today() - 1;
    auto again = client();
    ASSERT_EQ(again->login(2, "daily", "secret").status, 20);
    // Collects whatever the login sends; a daily push here would reach a client that has not yet
    // asked for its list.
    again->pump(0.1);
    for (const auto& f : again->all) EXPECT_NE(f.cmd, s::SAttaintoday::CMD);
    EXPECT_EQ(p->dailyDay, Services::today());
    EXPECT_TRUE(p->dailyCounts.empty());
    // Undoes "#day 1". The clock offset belongs to Services and not to this server object, so it
    // would otherwise carry over into later tests.
    Services::moveClock(-86400);
}

TEST_F(ServerFixture, TheSeventhSignInDayPaysItsHero) {
    auto c = client();
    c->newPlayer("weekly");
    Player* p = server->world().find("weekly");
    // Marks the first six days as signed directly on the player, so that one request for day 7 is
    // enough to earn the reward.
    for (int d = 1; d <= 6; ++d) p->signedDays.insert(d);
    const std::size_t heroes = p->heroes.size();
    c::CGet_sign get;
    get.day = 7;
    c->send(get);
    auto reply = c->waitMessage<s::SGet_sign>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 0);
    ASSERT_EQ(p->heroes.size(), heroes + 1);
    EXPECT_EQ(p->heroes.back().type, 30004);
    EXPECT_EQ(p->heroes.back().quality, 2);
}

// Gives each test a player who owns an armour with two sockets and a level 3 ruby orb that is not
// mounted yet. The helpers return the reply's code, or -1 if no reply came, which no expected code
// equals.
class Gems : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        c = client();
        c->newPlayer("jeweller");
        p = server->world().find("jeweller");
        auto made = Rules::give(server->tables(), *p, 100012, 1);  // quality 3: two sockets
        ASSERT_EQ(made.size(), 1u);
        armour = made[0].id;
        ASSERT_EQ(p->item(armour)->socketsNum, 2);
        OwnedItem orb;  // a ruby orb (quality 1, control2 40) grown to level 3
        orb.id = gem = p->nextItemId++;
        orb.type = 2001;
        orb.level = 3;
        p->items.push_back(orb);
    }
    int embed(int gemId) {
        c::CEmbed m;
        m.equid = armour;
        m.gemid = gemId;
        c->send(m);
        auto r = c->waitMessage<s::SEmbed>();
        return r ? r->code.value : -1;
    }
    // Unlike embed, which names the orb by its item id, removal names it by type: a mounted gem
    // has left the items, and an armour holds at most one of each type.
    int unembed(int type) {
        c::CUnembed m;
        m.equid = armour;
        m.gemid = type;
        c->send(m);
        auto r = c->waitMessage<s::SUnembed>();
        return r ? r->code.value : -1;
    }
    std::unique_ptr<RawClient> c;
    Player* p = nullptr;
    int armour = 0, gem = 0;
};

TEST_F(Gems, AMountedGemCostsItsCoinsAndCarriesItsValueBeforeTheReply) {
    const int coins = p->coin;
    const std::size_t mark = c->all.size();
    ASSERT_EQ(embed(gem), 0);
    EXPECT_EQ(p->coin, coins - 200);  // coinCount1 of the orb row of quality 1
    EXPECT_EQ(p->item(gem), nullptr) << "the one orb left its stack";
    const auto cmds = cmdsSince(*c, mark);
    EXPECT_TRUE(before(cmds, s::SGet_game_coin::CMD, s::SEmbed::CMD));
    EXPECT_TRUE(before(cmds, s::SDelGoods::CMD, s::SEmbed::CMD));
    EXPECT_TRUE(before(cmds, s::SAllgoods::CMD, s::SEmbed::CMD));
    // Keeps the last goods push since the mark, so the checks see the armour as it was finally
    // sent.
    std::shared_ptr<s::SAllgoods> change;
    for (std::size_t i = mark; i < c->all.size(); ++i)
        if (c->all[i].cmd == s::SAllgoods::CMD) change = RawClient::decode<s::SAllgoods>(c->all[i]);
    ASSERT_TRUE(change);
    ASSERT_EQ(change->equip.size(), 1u);
    ASSERT_EQ(change->equip[0]->sockets.size(), 1u);
    EXPECT_EQ(change->equip[0]->sockets[0]->id, 2001);
    EXPECT_EQ(change->equip[0]->sockets[0]->value, 156);  // ceil(40 x 3 x 1.3)

    // Removal: 500 coins by the pick row of quality 1, the orb back at its level.
    ASSERT_EQ(unembed(2001), 0);
    // 200 for mounting and 500 for removal make 700 in total.
    EXPECT_EQ(p->coin, coins - 700);
    EXPECT_TRUE(p->item(armour)->gems.empty());
    // The orb that was mounted is gone as an item, so the returned one is looked up by type; its
    // level must have survived the stay in the socket.
    const OwnedItem* back = p->stack(2001);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->pile, 1);
}

TEST_F(Gems, RefusalsLeavePurseGemAndItemAsTheyWere) {
    struct Case {
        const char* what;
        int coins;
        bool ownGem;
        int code;
    };
    // 199 is one coin below the mounting price of 200, and 424242 is an id that no item of this
    // player has. The second case has ample coins, so only ownership can cause its refusal.
    for (const Case& k :
         {Case{"too few coins to mount", 199, true, 2}, Case{"a gem not owned", 100000, false, 127}}) {
        p->coin = k.coins;
        EXPECT_EQ(embed(k.ownGem ? gem : 424242), k.code) << k.what;
        EXPECT_EQ(p->coin, k.coins) << k.what;
        EXPECT_TRUE(p->item(armour)->gems.empty()) << k.what;
        EXPECT_TRUE(p->item(gem)) << k.what;
    }
    ASSERT_EQ(embed(gem), 0);
    OwnedItem twin;  // a second ruby orb: one of a kind per item
    twin.id = p->nextItemId++;
    twin.type = 2001;
    p->items.push_back(twin);
    // One socket is still free and the twin is owned, so code 1 comes from the ruby that is
    // already mounted.
    EXPECT_EQ(embed(twin.id), 1);
    // One coin short of the 500 for removal: the gem has to stay in its socket.
    p->coin = 499;
    EXPECT_EQ(unembed(2001), 1);
    EXPECT_EQ(p->item(armour)->gems.size(), 1u);
    EXPECT_EQ(unembed(2002), 127) << "not mounted";
}

TEST_F(Gems, MountedGemsAddTheirValuesToTheWearerInTheBattleRecord) {
    OwnedHero& wearer = p->heroes.front();
    // Wearing is recorded on both sides, in the hero's slot and in the item's equip field, so both
    // are set to agree.
    wearer.items[0] = armour;
    p->item(armour)->equip = wearer.id;
    // Refills stamina, fights stage 1 and returns the record of the hero in the wearer's seat, or
    // null if there is no reply or no such seat.
    auto fight = [&] {
        p->tired = 100;
        c::CBattle b;
        b.type = 1;
        b.currentCheckPoint = 1;
        c->send(b);
        auto record = c->waitMessage<s::SBattle>();
        std::shared_ptr<vo::battleHeroesVo> seat;
        for (const auto& h : record ? record->battleHeroes : decltype(record->battleHeroes){})
            if (h->pos == wearer.seat) seat = h;
        return seat;
    };
    // Must be worked out before the fight, because a win can raise the hero's level and with it
    // the figures.
    BattleUnit expected = BattleService::unit(server->tables(), p, wearer);
    auto bare = fight();
    ASSERT_TRUE(bare);
    ASSERT_EQ(bare->power, expected.power());
    // Recomputed while the armour is still without gems, so the gem values can be added by hand
    // below instead of relying on the code under test.
    expected = BattleService::unit(server->tables(), p, wearer);  // the levels the win gave
    ASSERT_EQ(embed(gem), 0);                                     // ruby, attack: 156 at level 3
    OwnedItem jade;  // jade, hp: ceil(240 x 1 x 1.1) = 264 at level 1
    jade.id = p->nextItemId++;
    jade.type = 2002;
    jade.level = 1;
    p->items.push_back(jade);
    p->coin = 100000;
    ASSERT_EQ(embed(jade.id), 0);
    auto gemmed = fight();
    ASSERT_TRUE(gemmed);
    EXPECT_EQ(gemmed->hp, expected.hp + 264);
    // 156 attack from the ruby and 264 hp from the jade go onto the finished figures; the power
    // must then follow from the raised values.
    expected.attack += 156;
    expected.hp += 264;
    EXPECT_EQ(gemmed->power, expected.power());
}

TEST_F(Gems, AGemMountedInAnOlderWorldGetsItsValueAtLogin) {
    // Only the orb's type is stored, and the goods sent with the player data must still carry a
    // value, worked out as for level 1.
    p->item(armour)->gems = {2003};  // an onyx orb (control2 30), saved without level or value
    c->send(c::CRetrieveAllData{});
    auto all = c->waitMessage<s::SAllgoods>();
    ASSERT_TRUE(all);
    for (const auto& e : all->equip)
        if (e->id == armour) {
            ASSERT_EQ(e->sockets.size(), 1u);
            EXPECT_EQ(e->sockets[0]->value, 33);  // ceil(30 x 1 x 1.1)
        }
}

TEST_F(ServerFixture, TheWealthRankingRanksByDiamonds) {
    auto rich = client();
    rich->newPlayer("coinhoard");
    auto gems = client();
    gems->newPlayer("gemhoard");
    // The two players are opposites, one rich in coins and the other in diamonds, so a ranking by
    // coins would put them the other way round.
    server->world().find("coinhoard")->coin = 900000;
    server->world().find("coinhoard")->diamond = 1;
    server->world().find("gemhoard")->coin = 0;
    server->world().find("gemhoard")->diamond = 5000;
    c::CRankList ask;
    ask.type = 2;
    // The second-placed player asks, so the own figure in the reply, 1, can't be confused with the
    // leader's 5000.
    rich->send(ask);
    auto list = rich->waitMessage<s::SRankList>();
    ASSERT_TRUE(list);
    ASSERT_GE(list->ranks.size(), 2u);
    EXPECT_EQ(list->ranks[0]->name, SocialService::displayName(*server->world().find("gemhoard")));
    EXPECT_EQ(list->ranks[0]->attr, 5000);
    EXPECT_EQ(list->num, 1) << "the own figure is the own diamonds";
}

TEST_F(ServerFixture, TheScheduledAnnouncementFollowsTheLoginDataOncePerInterval) {
    auto c = client();
    c->newPlayer("reader");
    std::vector<std::shared_ptr<s::SChat>> lines;
    for (const auto& f : c->all)
        if (f.cmd == s::SChat::CMD) lines.push_back(RawClient::decode<s::SChat>(f));
    // Creating the player already brings one announcement; a second line here would mean the
    // interval is not kept.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->type, 3);
    EXPECT_EQ(lines[0]->name, Announcements::Herald);
    EXPECT_NE(lines[0]->content.find(lines[0]->name), std::string::npos)
        << "the client colours around the name";
    // A request alone must not bring another announcement while the interval is still running.
    c->send(c::CPingSocket{});
    EXPECT_FALSE(c->waitFor(s::SChat::CMD, 0.2));
    // Moves the time of the last announcement back by a full interval instead of waiting for it;
    // the next ping then brings the line.
    server->world().find("reader")->announcedAt -= Announcements::IntervalSeconds;
    c->send(c::CPingSocket{});
    auto next = c->waitMessage<s::SChat>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->type, 3);
}

}  // namespace
}  // namespace devserver::test
