/*
 * Plays whole player flows against the server: line-up, battles, shop, equipment, forge, receipts,
 * souls, orbs, mail, chat, tasks and sign-in. Most tests log in a new player, send a request, and
 * compare the reply with the Player record read straight from the server's world, which some tests
 * also edit to set up a case. Refusals are checked next to successes, usually by reply code. Where
 * the order of frames matters, a test looks up positions in the client's `all`, which keeps frames
 * even after waitMessage has consumed them.
 */
#include <algorithm>
#include <set>

#include "ServerFixture.h"
#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CDiamondshop.h"
#include "client/game/net/data/c/CEmbattle.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/net/data/c/CGetMailItems.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CGetherosoul.h"
#include "client/game/net/data/c/CHerosoul.h"
#include "client/game/net/data/c/CInitTask.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CMailList.h"
#include "client/game/net/data/c/CSetEquip.h"
#include "client/game/net/data/c/CShop.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/c/CVideoInfo.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SDiamondshop.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SFirstPayPrize.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/data/s/SGetMailItems.h"
#include "client/game/net/data/s/SGetTask.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SGet_sign.h"
#include "client/game/net/data/s/SGetherosoul.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "client/game/net/data/s/SInitTask.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SMailList.h"
#include "client/game/net/data/s/SSendTask.h"
#include "client/game/net/data/s/SSetEquip.h"
#include "client/game/net/data/s/SShop.h"
#include "client/game/net/data/s/SSign.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "devserver/AccountService.h"
#include "devserver/BattleSimulator.h"
#include "devserver/Rules.h"
#include "devserver/SocialService.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// Index of the first frame of `cmd` in everything received, or -1.
int indexOf(const RawClient& c, int cmd, std::size_t from = 0) {
    // The index counts from the start of `all` even when the search begins at `from`, so it can be
    // used on `all` directly and compared with other results. Passing the size of `all` noted
    // before a request skips the frames of earlier steps.
    for (std::size_t i = from; i < c.all.size(); ++i)
        if (c.all[i].cmd == cmd) return static_cast<int>(i);
    return -1;
}

// A request for an ordinary stage fight, type 1. Whether the stage may be fought is left to the
// server, which compares it with the player's progress.
c::CBattle stage(int id) {
    c::CBattle b;
    b.type = 1;
    b.currentCheckPoint = id;
    b.pos = 0;
    return b;
}

// The cases run in order on the same player. Only the first is accepted and moves the hero to seat
// 13; the others must be refused with status 1 and leave the hero there, so a refused line-up
// changes nothing.
TEST_F(ServerFixture, LineUpAcceptsOwnedHeroesOnFreeSeatsOnly) {
    auto c = client();
    c->newPlayer("lineup");
    Player* p = server->world().find("lineup");
    int id = p->heroes[0].id;
    struct Case {
        std::vector<std::pair<int, int>> placed;
        int status;
        int seatAfter;
    };
    // The refused cases are a hero id the player does not own, seat 20, which lies outside 11 to
    // 19, one hero put on two seats, and an empty line-up.
    for (auto k : {Case{{{id, 13}}, 0, 13}, Case{{{id + 99, 12}}, 1, 13}, Case{{{id, 20}}, 1, 13},
                   Case{{{id, 14}, {id, 16}}, 1, 13}, Case{{}, 1, 13}}) {
        c::CEmbattle req;
        for (auto [hero, seat] : k.placed) {
            auto pos = std::make_shared<vo::HeroPosition>();
            pos->id = hero;
            pos->position = seat;
            req.heroes.push_back(pos);
        }
        c->send(req);
        auto r = c->waitMessage<s::SEmbattle>();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, k.status);
        EXPECT_EQ(p->heroes[0].seat, k.seatAfter);
    }
}

// Replays the battle record as a client would, from the starting hit points through each command,
// and checks that the result sent agrees with who is left standing. Afterwards it checks the
// progress, stars and energy the server stored.
TEST_F(ServerFixture, BattleRecordIsSelfConsistentAndProgressFollows) {
    auto c = client();
    c->newPlayer("fighter");
    Player* p = server->world().find("fighter");
    int tiredBefore = p->tired;
    c->send(stage(1));
    auto b = c->waitMessage<s::SBattle>();
    ASSERT_TRUE(b);
    // Hit points by seat, updated as the commands are replayed. The tens digit of a seat is the
    // side, 1 for the player and 2 for the enemy, and the last digit is the cell: seat 25 is enemy
    // cell 5.
    std::map<int, int> hp;
    for (const auto& u : b->battleHeroes) {
        EXPECT_TRUE((u->pos >= 11 && u->pos <= 19) || (u->pos >= 21 && u->pos <= 29)) << u->pos;
        EXPECT_GT(u->hp, 0);
        EXPECT_TRUE(hp.emplace(u->pos, u->hp).second) << "seat twice: " << u->pos;
    }
    EXPECT_TRUE(hp.count(15));  // the starting hero's seat
    EXPECT_TRUE(hp.count(25));  // stage 1's one monster, cell 5
    EXPECT_TRUE(hp.count(12));  // stage 1's help hero, cell 2, on the player's side
    ASSERT_FALSE(b->battleCommands.empty());
    int lastBout = 0;
    for (const auto& cmd : b->battleCommands) {
        ASSERT_TRUE(hp.count(cmd->sponsor)) << "unknown actor " << cmd->sponsor;
        EXPECT_GT(hp[cmd->sponsor], 0) << "a dead unit acts";
        // Several commands may share a bout, but the bout number may not go back.
        EXPECT_GE(cmd->bout, lastBout);
        EXPECT_LE(cmd->bout, BattleSimulator::MaxBouts);
        lastBout = cmd->bout;
        if (cmd->skill) {
            EXPECT_TRUE(server->tables().find("skill", "id", cmd->skill)) << cmd->skill;
        }
        ASSERT_EQ(cmd->targets.size(), 1u);
        const auto& t = cmd->targets[0];
        ASSERT_TRUE(hp.count(t->id));
        // Dividing by 10 leaves the side, so a blow from 15 at 25 passes (1 against 2) and one at
        // 12 would not.
        EXPECT_NE(t->id / 10, cmd->sponsor / 10);
        EXPECT_GE(t->hp, 0);
        EXPECT_LE(t->hp, hp[t->id]);  // absolute and never up by a blow
        // State 2 marks a target that the command left unhurt, so its hit points must equal the
        // running value.
        if (t->state == 2) {
            EXPECT_EQ(t->hp, hp[t->id]);
        }
        // Storing the new value makes it the ceiling for the next blow: a unit left with 380
        // cannot later be reported with 400.
        hp[t->id] = t->hp;
    }
    bool enemiesDead = true, friendsAlive = false;
    for (auto [seat, h] : hp) {
        if (seat / 10 == 2 && h > 0) enemiesDead = false;
        if (seat / 10 == 1 && h > 0) friendsAlive = true;
    }
    // Winning takes both an empty enemy side and a survivor on the player's side.
    EXPECT_EQ(b->success == 1, enemiesDead && friendsAlive);
    EXPECT_EQ(b->success, 1) << "the first stage is meant to be won";
    const nlohmann::json* row = server->tables().find("tollgate", "id", 1);
    // The reply's `tried` holds the energy left after the stage's cost from the table, not the
    // amount spent.
    EXPECT_EQ(b->tried, tiredBefore - Tables::num(*row, "tired"));
    if (b->success == 1) {
        EXPECT_EQ(p->tollgateid, 2);
        EXPECT_EQ(b->currentCheckPoint, 1);
        EXPECT_GT(b->star, 0);
        // Stars are stored as a bit mask with one bit per star: three stars give (1 << 3) - 1 = 7,
        // two give 3.
        EXPECT_EQ(p->stars[1], (1 << b->star) - 1);
        ASSERT_EQ(b->upgrade.size(), 1u);
        // Only the player's own hero on seat 15 is listed here; the stage's helper on seat 12 is
        // not.
        EXPECT_EQ(b->upgrade[0]->id, 15);
        // The coin push comes before the reply.
        int coin = indexOf(*c, s::SGet_game_coin::CMD);
        ASSERT_GE(coin, 0);
        EXPECT_LT(coin, indexOf(*c, s::SBattle::CMD));
    }
}

// A new player stands at stage 1, so stage 9 is out of reach. The empty command list is what tells
// a refusal from a battle that was fought and lost, since both carry success 0.
TEST_F(ServerFixture, StagesBeyondProgressAreNotFought) {
    auto c = client();
    c->newPlayer("eager");
    c->send(stage(9));
    auto b = c->waitMessage<s::SBattle>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->success, 0);
    EXPECT_TRUE(b->battleCommands.empty());
    EXPECT_EQ(server->world().find("eager")->tollgateid, 1);
}

// The reply names the heroes of the recorded fight, but the enemies' seats are worked out from the
// stage's row. Each actor and target in the record must sit on one of these seats.
TEST_F(ServerFixture, BestClearVideoActsOnlyWithItsOwnUnits) {
    auto c = client();
    c->newPlayer("viewer");
    c::CVideoInfo req;
    req.tollgateid = 3;
    req.id = 2;
    c->send(req);
    auto v = c->waitMessage<s::SVideoInfo>();
    ASSERT_TRUE(v);
    ASSERT_FALSE(v->heroes.empty());
    ASSERT_EQ(v->videoData.size(), 1u);
    std::set<int> seats;
    for (const auto& h : v->heroes) seats.insert(h->seat);
    // The second number of a monster group is its cell, so adding 20 gives the enemy seat: cell 5
    // becomes 25.
    for (const auto& g :
         Tables::groups(Tables::text(*server->tables().find("tollgate", "id", 3), "monsters")))
        seats.insert(20 + g[1]);
    ASSERT_FALSE(v->videoData[0]->videoCommands.empty());
    for (const auto& cmd : v->videoData[0]->videoCommands) {
        EXPECT_TRUE(seats.count(cmd->sponsor)) << cmd->sponsor;
        for (const auto& t : cmd->targets) EXPECT_TRUE(seats.count(t->id)) << t->id;
    }
}

// Runs the simulator without a server. The battle must depend on its inputs and seed alone, and
// entries that cannot be placed or looked up must be left out instead of spoiling the battle.
TEST(BattleSimulator, SameSeedSameBattleAndUnknownSeatsOrSkillsDropped) {
    Tables t(DevSettings{}.tables);
    // The second unit repeats seat 15, seat 31 belongs to neither side, and skill 9999 must not
    // turn up in any command.
    std::vector<BattleUnit> mine{{15, 900, 120, 30, 20, 10, 10, 5, {101, 9999}},
                                 {15, 500, 50, 10, 0, 0, 0, 0, {}},
                                 {31, 500, 50, 10, 0, 0, 0, 0, {}}};
    // Three groups are given but only two monsters come back, because 40999 yields none.
    auto enemy = BattleSimulator::monsters(t, "{40001,2}{40001,5}{40999,8}");
    ASSERT_EQ(enemy.size(), 2u);
    auto a = BattleSimulator::run(t, mine, enemy, 42);
    auto b = BattleSimulator::run(t, mine, enemy, 42);
    ASSERT_EQ(a.commands.size(), b.commands.size());
    // Commands are held by pointer, so they are compared field by field; comparing the pointers
    // would tell nothing about their contents.
    for (std::size_t i = 0; i < a.commands.size(); ++i)
        EXPECT_TRUE(com::net::FieldAccess::equals(*a.commands[i], *b.commands[i])) << i;
    std::set<int> seats;
    for (const auto& s : a.start) seats.insert(s->pos);
    EXPECT_EQ(seats, (std::set<int>{15, 22, 25}));
    for (const auto& cmd : a.commands) EXPECT_TRUE(cmd->skill == 0 || cmd->skill == 101 || cmd->skill == 104);
    // With nobody on the player's side there is no fight at all: no commands, and no win.
    auto none = BattleSimulator::run(t, {}, enemy, 1);
    EXPECT_FALSE(none.won);
    EXPECT_TRUE(none.commands.empty());
}

// Checks the price, the stored goods and the order of frames: the item change has to arrive ahead
// of the shop's reply.
TEST_F(ServerFixture, ShopPurchasePushesDiamondsAndItemsBeforeTheReply) {
    auto c = client();
    c->newPlayer("shopper");
    Player* p = server->world().find("shopper");
    int diamonds = p->diamond;
    c::CShop buy;
    buy.id = 1;  // 5 sweep tickets at 2.5 diamonds
    std::size_t mark = c->all.size();
    c->send(buy);
    auto r = c->waitMessage<s::SShop>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    // 5 * 2.5 is 12.5, and the price is rounded up to 13 whole diamonds.
    EXPECT_EQ(p->diamond, diamonds - 13);
    EXPECT_EQ(p->countOf(12), 5);
    int dia = indexOf(*c, s::SGet_game_diamond::CMD, mark), items = indexOf(*c, s::SAllgoods::CMD, mark);
    ASSERT_GE(dia, 0);
    ASSERT_GE(items, 0);
    EXPECT_LT(items, indexOf(*c, s::SShop::CMD));
    auto change = RawClient::decode<s::SAllgoods>(c->all[static_cast<std::size_t>(items)]);
    EXPECT_EQ(change->type, 3);
    ASSERT_EQ(change->props.size(), 1u);
    EXPECT_EQ(change->props[0]->pile, 5);
    // With no diamonds left, the same purchase is refused with code 2.
    p->diamond = 0;
    c->send(buy);
    EXPECT_EQ(c->waitMessage<s::SShop>()->code, 2);
}

// A worn item is recorded twice, in the hero's item slots and in the item's own `equip` field,
// which holds the hero's id. Both must change together when it is put on or taken off.
TEST_F(ServerFixture, EquipmentGoesOnAndOffAHero) {
    auto c = client();
    c->newPlayer("smith");
    Player* p = server->world().find("smith");
    auto gained = Rules::give(server->tables(), *p, 100011, 1);
    ASSERT_EQ(gained.size(), 1u);
    // Equipment is known by an id of its own above EquipIdBase, not by its table id 100011, so
    // requests must send gained[0].id.
    EXPECT_GT(gained[0].id, Rules::EquipIdBase);
    auto send = [&](int hero, int seat, int item) {
        c::CSetEquip req;
        auto e = std::make_shared<vo::AotoEquipVO>();
        e->heroID = hero;
        e->seat = seat;
        e->equipID = item;
        req.aotoEquipVO.push_back(e);
        c->send(req);
        return c->waitMessage<s::SSetEquip>()->code.value;
    };
    int hero = p->heroes[0].id;
    EXPECT_EQ(send(hero, 1, gained[0].id), 0);
    // Equipment seats count from 1 but the array from 0, so seat 1 is items[0].
    EXPECT_EQ(p->heroes[0].items[0], gained[0].id);
    EXPECT_EQ(p->item(gained[0].id)->equip, hero);
    // Code 127 answers an unknown hero and 130 an item the player does not have.
    EXPECT_EQ(send(hero + 5, 1, gained[0].id), 127);
    EXPECT_EQ(send(hero, 1, 424242), 130);
    // Item id 0 empties the seat.
    EXPECT_EQ(send(hero, 1, 0), 0);
    EXPECT_EQ(p->heroes[0].items[0], 0);
    EXPECT_EQ(p->item(gained[0].id)->equip, 0);
}

// Tries the same recipe three times: without materials (code 2), with a full bag (code 3), and
// with all it needs (code 0). Both refusals come before any cost is taken.
TEST_F(ServerFixture, ForgeUsesTheRecipesMaterialsAndMoney) {
    auto c = client();
    c->newPlayer("forger");
    Player* p = server->world().find("forger");
    c::CForge req;
    auto recipe = std::make_shared<vo::forgeIds>();
    recipe->id = 100012;  // a sword, 5 iron stones, 2 silver stones and 2000 coins
    req.ids.push_back(recipe);
    c->send(req);
    EXPECT_EQ(c->waitMessage<s::SForge>()->code, 2);
    Rules::give(server->tables(), *p, 100011, 1);
    Rules::give(server->tables(), *p, 10001, 6);
    Rules::give(server->tables(), *p, 10002, 2);
    int coins = p->coin;
    // A full equipment bag refuses before anything is taken.
    const int cells = p->bagequ;
    // Setting the capacity to the number of unworn pieces makes the bag exactly full. The sword
    // the recipe would use up is counted as well, so the room it would free does not help.
    p->bagequ = static_cast<int>(std::count_if(p->items.begin(), p->items.end(),
                                               [](const OwnedItem& i) { return i.isEquip && !i.equip; }));
    c->send(req);
    auto full = c->waitMessage<s::SForge>();
    EXPECT_EQ(full->code, 3);
    EXPECT_TRUE(full->ids.empty());
    EXPECT_EQ(p->countOf(100011), 1);
    EXPECT_EQ(p->coin, coins);
    p->bagequ = cells;
    c->send(req);
    auto r = c->waitMessage<s::SForge>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    ASSERT_EQ(r->ids.size(), 1u);
    EXPECT_EQ(r->ids[0]->type, 0);
    EXPECT_EQ(p->countOf(100012), 1);
    EXPECT_EQ(p->countOf(100011), 0);
    // Six iron stones were given and five are used, so one remains; both silver stones go.
    EXPECT_EQ(p->countOf(10001), 1);
    EXPECT_EQ(p->countOf(10002), 0);
    EXPECT_EQ(p->coin, coins - 2000);
}

// The first recharge gift answers 1 before any purchase, 0 when it is claimed after one, and 2
// once it has been taken.
TEST_F(ServerFixture, SignedReceiptCreditsDiamondsAndOpensTheFirstRechargeGift) {
    auto c = client();
    c->newPlayer("buyer");
    Player* p = server->world().find("buyer");
    c->send(c::CFirstPayPrize{});
    EXPECT_EQ(c->waitMessage<s::SFirstPayPrize>()->code, 1);
    c::CDiamondshop receipt;
    receipt.platform = "a_gen";
    receipt.receipt = R"({"productId":"diamond_60"})";
    receipt.rand = 1766740100;
    // Signed for rand + 1 while the request carries rand, so the signature does not match and the
    // receipt is refused.
    receipt.signature = AccountService::receiptSignature(1, c->key, "buyer", receipt.rand + 1);
    c->send(receipt);
    EXPECT_NE(c->waitMessage<s::SDiamondshop>()->code, 0);
    int diamonds = p->diamond;
    // The refused try did not use up the number: the same rand with a matching signature is
    // accepted.
    receipt.signature = AccountService::receiptSignature(1, c->key, "buyer", receipt.rand);
    std::size_t mark = c->all.size();
    c->send(receipt);
    EXPECT_EQ(c->waitMessage<s::SDiamondshop>()->code, 0);
    EXPECT_GT(p->diamond, diamonds);
    // Equality with `mark` means the diamond push is the very first frame after the receipt was
    // sent, ahead of the reply.
    EXPECT_EQ(indexOf(*c, s::SGet_game_diamond::CMD, mark), static_cast<int>(mark));
    c->send(c::CFirstPayPrize{});
    EXPECT_EQ(c->waitMessage<s::SFirstPayPrize>()->code, 0);
    c->send(c::CFirstPayPrize{});
    EXPECT_EQ(c->waitMessage<s::SFirstPayPrize>()->code, 2);
}

// Type 0 only asks for the wheel. Draw type 1 takes a single soul and uses up one of the counted
// draws; type 3 takes all that are left, after which a further draw gets code 8.
TEST_F(ServerFixture, HeroSoulWheelDrawsEachSoulOnce) {
    auto c = client();
    c->newPlayer("souls");
    Player* p = server->world().find("souls");
    c::CHerosoul ask;
    ask.type = 0;
    c->send(ask);
    auto wheel = c->waitMessage<s::SHerosoul>();
    ASSERT_TRUE(wheel);
    ASSERT_FALSE(wheel->herosoul.empty());
    int coinDraws = wheel->lefttimes;
    c::CGetherosoul draw;
    draw.type = 1;
    c->send(draw);
    auto one = c->waitMessage<s::SGetherosoul>();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->code, 0);
    EXPECT_EQ(one->num, coinDraws - 1);
    EXPECT_EQ(p->countOf(one->id), 1);
    // Plenty of diamonds, so the price cannot be the reason for a refusal.
    p->diamond = 100000;
    draw.type = 3;
    c->send(draw);
    EXPECT_EQ(c->waitMessage<s::SGetherosoul>()->code, 0);
    c->send(draw);
    EXPECT_EQ(c->waitMessage<s::SGetherosoul>()->code, 8);
    c->send(ask);
    auto after = c->waitMessage<s::SHerosoul>();
    ASSERT_TRUE(after);
    // Type 1 on a listed soul marks it as drawn.
    for (const auto& soul : after->herosoul) EXPECT_EQ(soul->type, 1);
}

// Feeds six orbs to another one and compares the reply with the stored orb, then checks that an
// orb cannot swallow itself.
TEST_F(ServerFixture, OrbSwallowKeepsTheGrownOrbsLevel) {
    auto c = client();
    c->newPlayer("jeweller");
    Player* p = server->world().find("jeweller");
    int target = Rules::give(server->tables(), *p, 2001, 1)[0].id;
    int food = Rules::give(server->tables(), *p, 2002, 6)[0].id;
    c::CJewelry req;
    req.id = target;
    // The six food orbs lie under one id, which is therefore repeated once for each orb to be
    // eaten.
    req.ids = {food, food, food, food, food, food};
    c->send(req);
    auto r = c->waitMessage<s::SJewelry>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    EXPECT_GE(r->level, 1);
    // The stored level may be lower than 1, but the reply never shows less than 1, hence the max.
    EXPECT_EQ(r->level, std::max(1, p->item(target)->level));
    EXPECT_EQ(r->exp, p->item(target)->exp);
    EXPECT_EQ(p->countOf(2002), 0);
    req.ids = {target};
    c->send(req);
    auto none = c->waitMessage<s::SJewelry>();
    EXPECT_EQ(none->code, 2);
    EXPECT_EQ(none->level, r->level);  // a refusal still carries the orb's real level
}

// A new player starts with one mail that has attachments. Taking them pays 1000 coins, with the
// coin push ahead of the reply, and a second try gets code 1.
TEST_F(ServerFixture, MailAttachmentsAreTakenOnce) {
    auto c = client();
    c->newPlayer("postman");
    c::CMailList list;
    list.maxId = 0;
    c->send(list);
    auto mails = c->waitMessage<s::SMailList>();
    ASSERT_TRUE(mails);
    ASSERT_EQ(mails->mail.size(), 1u);
    ASSERT_FALSE(mails->mail[0]->items.empty());
    EXPECT_GT(mails->mail[0]->time, 0);
    int coins = server->world().find("postman")->coin;
    c::CGetMailItems take;
    take.id = mails->mail[0]->id;
    c->send(take);
    auto r = c->waitMessage<s::SGetMailItems>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    EXPECT_EQ(server->world().find("postman")->coin, coins + 1000);
    EXPECT_LT(indexOf(*c, s::SGet_game_coin::CMD), indexOf(*c, s::SGetMailItems::CMD));
    c->send(take);
    EXPECT_EQ(c->waitMessage<s::SGetMailItems>()->code, 1);
    // maxId 0 is what returned the mail the first time, so an empty list now means the mail is
    // gone and not merely skipped.
    list.maxId = 0;
    c->send(list);
    EXPECT_TRUE(c->waitMessage<s::SMailList>()->mail.empty());
}

// A world line goes to every player, its sender included. A line such as "#coin 500" is a command:
// it is refused with the default settings and obeyed, without being shown to anyone, when allowGm
// is set.
TEST_F(ServerFixture, ChatReachesEveryPlayerAndGmCommandsNoOne) {
    auto a = client();
    a->newPlayer("talker");
    auto b = client();
    b->newPlayer("listener");
    c::CChatSend line;
    line.type = 1;
    line.content = "hello all";
    a->send(line);
    EXPECT_EQ(a->waitMessage<s::SChatSend>()->code, 0);
    for (auto* c : {a.get(), b.get()}) {
        auto chat = c->waitMessage<s::SChat>();
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->name, SocialService::displayName(*server->world().find("talker")));
        EXPECT_EQ(chat->content, "hello all");
        EXPECT_EQ(chat->id, server->world().find("talker")->uid);
    }
    line.content = "#coin 500";
    int coins = server->world().find("talker")->coin;
    a->send(line);
    EXPECT_NE(a->waitMessage<s::SChatSend>()->code, 0);
    EXPECT_EQ(server->world().find("talker")->coin, coins);

    DevSettings gm;
    gm.allowGm = true;
    // allowGm is a start-up setting, so the server is started again and new clients log in to it.
    start(gm);
    auto g = client();
    g->newPlayer("gm");
    auto other = client();
    other->newPlayer("bystander");
    const std::size_t mark = g->all.size();
    g->send(line);
    EXPECT_EQ(g->waitMessage<s::SChatSend>()->code, 0);
    EXPECT_GE(indexOf(*g, s::SGet_game_coin::CMD, mark), 0);
    // Silence can only be shown by waiting a while; the check after it covers the sender, who does
    // not hear the command either.
    EXPECT_FALSE(other->waitFor(s::SChat::CMD, 0.2));
    EXPECT_EQ(indexOf(*g, s::SChat::CMD, mark), -1);
}

// Claims the task for clearing stage 1 before it is done (code 1), after it is done (code 0) and
// once more (code 2), so the reward is paid a single time.
TEST_F(ServerFixture, TaskProgressesWithABattleAndPaysOnce) {
    auto c = client();
    c->newPlayer("quester");
    c->send(c::CInitTask{});
    auto tasks = c->waitMessage<s::SInitTask>();
    ASSERT_TRUE(tasks);
    std::size_t offered = 0;  // the tasks of stage 1 and of no stage
    // The comparison adds 1 for each matching row, which keeps the expected count in step with the
    // table.
    for (const auto& row : server->tables().rows("task")) offered += Tables::num(row, "TaskTollgate") <= 1;
    EXPECT_EQ(tasks->ids.size(), offered);
    c::CGetTask claim;
    claim.id = 1;  // clear stage 1
    c->send(claim);
    EXPECT_EQ(c->waitMessage<s::SGetTask>()->code, 1);
    // Allows up to five fights and stops as soon as progress has moved on to stage 2; the
    // assertion after the loop reports if none was won.
    for (int tries = 0; tries < 5 && server->world().find("quester")->tollgateid == 1; ++tries) {
        c->send(stage(1));
        ASSERT_TRUE(c->waitFor(s::SBattle::CMD));
    }
    ASSERT_EQ(server->world().find("quester")->tollgateid, 2) << "stage 1 not won";
    int done = indexOf(*c, s::SSendTask::CMD);
    ASSERT_GE(done, 0);
    EXPECT_EQ(RawClient::decode<s::SSendTask>(c->all[static_cast<std::size_t>(done)])->id, 1);
    c->send(claim);
    EXPECT_EQ(c->waitMessage<s::SGetTask>()->code, 0);
    c->send(claim);
    EXPECT_EQ(c->waitMessage<s::SGetTask>()->code, 2);
}

// Day states are 0 for not open yet, 1 for ready to claim and 2 for claimed. Claiming day 1 again
// gets code 1, while day 2 on the first day gets code 2.
TEST_F(ServerFixture, SignInDayIsClaimedOncePerDay) {
    auto c = client();
    c->newPlayer("signer");
    c->send(c::CSign{});
    auto sign = c->waitMessage<s::SSign>();
    ASSERT_TRUE(sign);
    ASSERT_EQ(sign->days.size(), 7u);
    EXPECT_EQ(sign->days[0]->state, 1);
    EXPECT_EQ(sign->days[1]->state, 0);
    c::CGet_sign get;
    get.day = 1;
    c->send(get);
    EXPECT_EQ(c->waitMessage<s::SGet_sign>()->code, 0);
    c->send(get);
    EXPECT_EQ(c->waitMessage<s::SGet_sign>()->code, 1);
    get.day = 2;
    c->send(get);
    EXPECT_EQ(c->waitMessage<s::SGet_sign>()->code, 2);
    c->send(c::CSign{});
    EXPECT_EQ(c->waitMessage<s::SSign>()->days[0]->state, 2);
}

}  // namespace
}  // namespace devserver::test
