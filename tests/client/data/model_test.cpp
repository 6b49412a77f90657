/*
 * Tests the player model: line-up sizes, hero growth, battle units, equipment and account resets.
 * Heroes enter through server records, which the roster turns into grown heroes while getHeroInfo
 * keeps the base values that growth starts from. Items live in a static table and add their stats
 * to the hero that wears them. Most tests run on a fixture that drops the singletons and decodes a
 * small bundle, so the expected numbers can be worked out from its few rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestBundle.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/HeroTotalData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/Val.h"
#include "client/game/data/WidgetData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SColiseumPrizeSend.h"
#include "client/game/net/data/vo/EquipVO.h"
#include "client/game/net/data/vo/HeroVO.h"
#include "engine/core/Error.h"

using namespace game::data;
using game::managers::GameMgr;
using game::managers::HeroDataMgr;

namespace {

// A clean player model with a few item templates and skills.
class Model : public ::testing::Test {
protected:
    // The managers are dropped and not just emptied, so the first instance() call in a test builds
    // new ones. The item and hero tables are static and are cleared separately, before the bundle
    // is decoded.
    void SetUp() override {
        com::singleton::Singleton::remove<HeroDataMgr>();
        com::singleton::Singleton::remove<GameMgr>();
        WidgetData::hash.clear();
        HeroData::hero.clear();
        testdata::decode(testdata::bundle({
            {"item", R"([{"type": 2001, "name": "Ruby Orb", "magicIndex": 1, "quality": 2, "level": 3},
                         {"type": 2002, "name": "Jade Orb", "magicIndex": 2}])"},
            {"equip", R"([{"type": 100011, "seat": 1, "sort": 1, "limitLevel": 1},
                          {"type": 100012, "seat": 1, "sort": 1, "limitLevel": 10},
                          {"type": 100021, "seat": 1, "sort": 2, "limitLevel": 1},
                          {"type": 100501, "seat": 5, "sort": 21, "limitLevel": 1}])"},
            {"skill",
             R"([{"id": 1, "cmd": "add_hp,0.2", "trigger": "init"}, {"id": 2, "cmd": "add_hp,0.5", "trigger": "attack"},
                          {"id": 3, "trigger": "wake50"}, {"id": 4, "trigger": "die3"}, {"id": 5, "trigger": "wake30"}])"},
            {"hero", R"([{"type": 30005, "name": "Eamon", "weapon": 1, "skill1": 1, "skill2": 3}])"},
            {"monster", R"([{"type": 40001, "name": "Goblin", "hp": 500, "skill1": 1}])"},
        }));
    }
    // An owned hero from a server record.
    std::shared_ptr<HeroData> own(std::int32_t id, std::int32_t seat, std::int32_t level = 1) {
        // Value-initialised, so fields not set here are zero. Seat and level are narrowed to one
        // byte, which limits the helper to values from 0 to 255.
        game::net::data::vo::HeroVO vo{};
        vo.id = id;
        vo.type = 30005;
        vo.seat = static_cast<std::uint8_t>(seat);
        vo.level = static_cast<std::uint8_t>(level);
        vo.quality = 1;
        vo.hp = 700;
        vo.attack = 100;
        auto roster = HeroDataMgr::instance();
        roster->create(*HeroData::fromVO(vo));
        // Returns the roster's own object, not the one built from the record, so later changes in
        // the roster are visible through the pointer.
        return roster->hash.getValue(id);
    }
    GameEquipVo equipRecord(std::int32_t id, std::int32_t type, std::int32_t wearer, std::int32_t attack) {
        GameEquipVo e;
        e.id = id;
        e.type = type;
        e.equip = wearer;
        e.attack = attack;
        // Each record made here carries a negative stat, so the tests that equip one also cover
        // the rule that such stats are not passed to the wearer.
        e.defend = -5;
        return e;
    }
};

}  // namespace

TEST(LineUp, SizeFollowsProgress) {
    struct Case {
        int tollgate, size;
    };
    // The pairs sit on both sides of each step: the size grows at stages 6, 11, 21 and 37 and
    // stays at 5 after that.
    for (auto c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}, Case{20, 3}, Case{21, 4},
                   Case{36, 4}, Case{37, 5}, Case{300, 5}})
        EXPECT_EQ(HeroDataMgr::seatMaxFor(c.tollgate), c.size) << c.tollgate;
}

TEST(LineUp, SeatMappingsRoundTrip) {
    struct Case {
        int index, seat;
    };
    // Indices 0 to 8 map to seats 11 to 19 and indices 9 to 17 to seats 21 to 29, so seat 20 is
    // skipped and the two sides need different offsets.
    for (auto c : {Case{0, 11}, Case{8, 19}, Case{9, 21}, Case{17, 29}}) {
        EXPECT_EQ(Val::posC2S(c.index), c.seat);
        EXPECT_EQ(Val::posS2C(c.seat), c.index);
    }
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(Val::posS2C(Val::posC2S(i)), i);
    // Seat 0, which means not in the line-up, gives a negative index, so a caller has to test for
    // it before indexing with the result.
    EXPECT_EQ(Val::posS2C(0), -11);
    EXPECT_EQ(Val::statOfMagicIndex(2), "hp");
    EXPECT_EQ(Val::statOfMagicIndex(10), "toughness");
    EXPECT_EQ(Val::getlange("connect_again", "en"), "Your network seem unstable, reconnect please");
    EXPECT_EQ(Val::getlange("connect_again", ""), "您的网络好像不太稳定哦，请确认后重新连接");
    // The grey matrix on pure red keeps alpha and spreads the luminance.
    EXPECT_DOUBLE_EQ(Val::filter[0], 0.3086);
    EXPECT_DOUBLE_EQ(Val::filter[5], 0.3086);
    EXPECT_DOUBLE_EQ(Val::filter[18], 1);
}

TEST_F(Model, LineUpQueriesAndProgressBeforeTheLastBattle) {
    auto g = GameMgr::instance();
    // Stage 11 is the first with three places, so going back one stage changes the size.
    g->tollgateID = 11;
    own(1, 11);
    own(2, 12);
    EXPECT_EQ(HeroDataMgr::instance()->seatMax(), 3);
    EXPECT_TRUE(HeroDataMgr::instance()->isMaxBattle());  // two on, none free
    // With three places and two taken, a hero on the bench can still be sent in, so the line-up no
    // longer counts as full.
    own(3, 0);
    EXPECT_FALSE(HeroDataMgr::instance()->isMaxBattle());
    g->sBattle = std::make_shared<game::net::data::s::SBattle>();
    g->sBattle->success = 1;
    // A won battle or a pass gives 2, the size for stage 10; with neither, the result is 3, the
    // size for stage 11.
    EXPECT_EQ(HeroDataMgr::instance()->seatTollgeteId(), 2);
    g->sBattle.reset();
    EXPECT_EQ(HeroDataMgr::instance()->seatTollgeteId(), 3);
    g->isPass = true;
    EXPECT_EQ(HeroDataMgr::instance()->seatTollgeteId(), 2);
    // This table is static and not cleared by the fixture. Empty, it gives the fallback 5; with
    // the row added below, the answer is that row's id.
    HeroTotalData::hash.clear();
    EXPECT_EQ(HeroDataMgr::instance()->getOpenTollgateId(7), 5);
    auto row = std::make_shared<HeroTotalData>();
    row->id = 36;
    row->maxcount = 5;
    HeroTotalData::hash.put(36, row);
    EXPECT_EQ(HeroDataMgr::instance()->getOpenTollgateId(7), 36);
    // Two heroes of 700 hp and 100 attack grown to level 1 (728 and 104): power 208 each.
    EXPECT_EQ(HeroDataMgr::instance()->getPower(), 2u * 208u);
}

TEST_F(Model, RosterBuildsFromRecordsAndKeepsUnlistedHeroes) {
    auto first = own(1, 11, 10);
    // Level growth of the base values: ceiling(100 + 100 × 10 / 25).
    EXPECT_EQ(first->attack, 140);
    EXPECT_EQ(first->name, "Eamon");
    EXPECT_EQ(first->team, 0);
    // The stored power has to agree with a fresh computation from the grown stats.
    EXPECT_EQ(first->getPower(), Goods::powerOf(*first));
    game::net::data::vo::HeroVO vo{};
    vo.id = 2;
    vo.type = 30005;
    vo.level = 1;
    vo.attack = 50;
    std::vector<engine::Ptr<game::net::data::vo::HeroVO>> list{
        std::make_shared<game::net::data::vo::HeroVO>(vo)};
    auto roster = HeroDataMgr::instance();
    roster->initFrom(list);
    EXPECT_EQ(roster->hash.size(), 2u);
    // Hero 2 came in through initFrom and has team 1, whereas hero 1, added by create, has team 0.
    EXPECT_EQ(roster->hash.getValue(2)->team, 1);
    own(1, 12, 10);
    EXPECT_EQ(roster->hash.getValue(1), first);  // a new-hero record rebuilds in place
    EXPECT_EQ(first->seat, 12);
    EXPECT_EQ(roster->getHerosMaxLv(), 10);
    EXPECT_EQ(roster->getMaxLevelHero(), first);
    // An unknown id throws here, so callers need not expect a null base record.
    EXPECT_THROW(roster->getHeroInfo(99), engine::Error);
    roster->initFrom(list);
    EXPECT_NE(roster->hash.getValue(2), nullptr);
    EXPECT_EQ(roster->hash.getValue(1), first);  // not in the list: kept
}

// Covers the derived values of a single hero, without the roster: power, the upper limits of
// quality and star, and the percentage of the power skill.
TEST_F(Model, PowerAdvanceAndPowerSkill) {
    HeroData h;
    h.hp = 700;
    h.attack = 100;
    EXPECT_EQ(h.getPower(), 200u);
    // A non-zero stored power takes precedence over the value computed from the stats.
    h.power = 999;
    EXPECT_EQ(h.getPower(), 999u);
    // Quality 7 and star 5 are the top steps: no advance is possible, and asking for the next step
    // returns the current one.
    h.quality = 7;
    h.foster = 5;
    EXPECT_FALSE(h.isUpQuality());
    EXPECT_EQ(h.getUpQuality(), 7);
    EXPECT_FALSE(h.isUpStar());
    EXPECT_EQ(h.getUpStar(), 5);
    h.skill1 = 1;
    h.skill2 = 3;
    // The number comes from the skill's trigger: wake50 gives 50, die3 gives 100, and without
    // skills it is 0. Skill 1 has an init trigger and adds nothing.
    EXPECT_EQ(h.addSp(), 50);
    h.skill2 = 4;
    EXPECT_EQ(h.addSp(), 100);
    h.skill1 = h.skill2 = 0;
    EXPECT_EQ(h.addSp(), 0);
    HeroData unit;
    unit.skill1 = 5;
    unit.hp = 1000;
    struct Case {
        int hp, pct;
    };
    // With wake30 the bar fills as hit points fall from 100% to 30%. At 650 of 1000, 350 of the
    // 700 points on the way are lost, which gives 50; below 300 it stays at 100.
    for (auto c : {Case{1000, 0}, Case{650, 50}, Case{300, 100}, Case{100, 100}}) {
        unit.currenthp = c.hp;
        EXPECT_EQ(HeroDataMgr::heroSpPercent(unit), c.pct) << c.hp;
    }
    // The test does not set oldHp itself; computing the percentage records the full hit points
    // there.
    EXPECT_EQ(unit.oldHp, 1000);
}

TEST_F(Model, BattleUnitsTakeSeatsTeamsAndHitPointBonus) {
    auto roster = HeroDataMgr::instance();
    HeroData hero;
    hero.id = 7;
    hero.seat = 13;
    hero.hp = 1000;
    hero.skill1 = 1;
    roster->createHero(hero);
    auto u = roster->battleHeros.getValue(13);
    ASSERT_TRUE(u);
    // In battle a unit goes by its seat: hero 7 on seat 13 is stored under 13 and also takes 13 as
    // its id.
    EXPECT_EQ(u->id, 13);
    EXPECT_EQ(u->team, 1);
    // Skill 1 adds 0.2 of the hit points at the start: 1000 becomes 1200, for the maximum and the
    // current value alike.
    EXPECT_EQ(u->hp, 1200);
    EXPECT_EQ(u->currenthp, 1200);
    hero.skill1 = 2;  // add_hp without "init"
    EXPECT_EQ(HeroDataMgr::bonusHp(hero), 1000);
    hero.skill1 = 1;
    hero.skill2 = 1;
    // Two bonuses are summed before they apply: 1000 × (1 + 0.2 + 0.2) = 1400, where compounding
    // would give 1440.
    EXPECT_EQ(HeroDataMgr::bonusHp(hero), 1400);
    TollgateData stage;
    // Monster places are offset by 20, so place 1 becomes seat 21. Type 777 has no row and is
    // passed over without an error, which leaves seat 22 empty. The goblin's 500 hit points get
    // the same 0.2 bonus and become 600.
    stage.monsters = {{40001, 1}, {777, 2}};
    roster->createMonsters(stage);
    auto m = roster->battleHeros.getValue(21);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 21);
    EXPECT_EQ(m->team, 2);
    EXPECT_EQ(m->hp, 600);
    EXPECT_FALSE(roster->battleHeros.containsKey(22));
    EXPECT_THROW(roster->createRival({}), engine::Error);
    // A rival brings its own hit points and seat, and its type may name a monster or a hero. The
    // maximum stays at the 800 sent, while the current value takes the bonus: 800 × 1.2 = 960.
    roster->createRival({{40001, 9, 800, 100011, 25}, {30005, 3, 900, 0, 26}});
    EXPECT_EQ(roster->battleHeros.getValue(25)->hp, 800);
    EXPECT_EQ(roster->battleHeros.getValue(25)->currenthp, 960);
    EXPECT_EQ(roster->battleHeros.getValue(26)->name, "Eamon");
    EXPECT_EQ(roster->battleHeros.getValue(26)->team, 2);
}

// Follows one weapon from hero to hero. The builder has to take the old contribution away before
// adding the new one, otherwise repeated records would pile up stats on the wearer.
TEST_F(Model, EquipmentRecordsMoveStatsBetweenWearers) {
    auto a = own(1, 11);
    auto b = own(2, 12);
    const std::int32_t baseAttack = a->attack;
    auto rec = equipRecord(500, 100011, 1, 40);
    // Type 2001 has magic index 1, so its 30 goes to attack: 40 + 30 = 70.
    rec.sockets.push_back({2001, 30});
    a->seat1 = 500;
    WidgetData::createEquip({rec});
    auto w = WidgetData::hash.getValue(500);
    EXPECT_EQ(w->attack, 70);  // record plus the attack gem
    EXPECT_EQ(w->pile, 1);
    EXPECT_EQ(a->attack, baseAttack + 70);
    EXPECT_EQ(a->defend, 0);  // negative item stats are not added
    WidgetData::createEquip({rec});
    EXPECT_EQ(a->attack, baseAttack + 70);  // the same record twice changes nothing
    // Only the wearer changes, so the full 70, gem included, has to leave the first hero and reach
    // the second.
    rec.equip = 2;
    WidgetData::createEquip({rec});
    EXPECT_EQ(a->attack, baseAttack);
    EXPECT_EQ(b->attack, baseAttack + 70);
    // The message catalogue's records feed the same builder.
    game::net::data::vo::EquipVO vo{};
    vo.id = 501;
    vo.type = 100021;
    vo.attack = 9;
    auto gem = std::make_shared<game::net::data::vo::MagicBallVO>();
    // Magic index 2 stands for hit points, so the gem alone gives this item its 15.
    gem->id = 2002;
    gem->value = 15;
    vo.sockets.push_back(gem);
    WidgetData::createEquipFrom(std::vector<engine::Ptr<game::net::data::vo::EquipVO>>{
        std::make_shared<game::net::data::vo::EquipVO>(vo)});
    EXPECT_EQ(WidgetData::hash.getValue(501)->hp, 15);
}

TEST_F(Model, PropsRecordsReplaceWithFreshItems) {
    auto w = std::make_shared<WidgetData>();
    w->id = 9;
    // Set so the test can tell replacement from update: the new item starts with no wearer, and an
    // old pointer no longer refers to the table's entry.
    w->equip = 4;
    WidgetData::hash.put(9, w);
    GameGoodsVo g;
    g.id = 9;
    g.type = 2001;
    g.pile = 3;
    WidgetData::createProps({g});
    auto fresh = WidgetData::hash.getValue(9);
    EXPECT_NE(fresh, w);
    EXPECT_EQ(fresh->equip, 0);
    EXPECT_EQ(fresh->name, "Ruby Orb");
    EXPECT_EQ(fresh->pile, 3);
    g.id = 10;
    WidgetData::createProps({g});
    // Two separate stacks of the same type, 3 each, are added together.
    EXPECT_EQ(WidgetData::pileByType(2001), 6);
}

TEST_F(Model, StrengtheningLeavesTheGemShareAlone) {
    WidgetData w;
    w.attack = 130;
    w.sockets.push_back({2001, 30});
    // Of the 130 attack, 30 belongs to the gem, so only 100 is strengthened. The expected gain is
    // 11, not 10, so a rewrite that rounds differently fails here; 130 + 11 gives the 141 below.
    EXPECT_EQ(w.getStrengthenValue("attack", 1.1), 11);
    w.addStrengthen(1.1);
    EXPECT_EQ(w.attack, 141);
    WidgetData plain;
    plain.attack = 110;
    plain.removeStrengthen(1.1);
    EXPECT_EQ(plain.attack, 99);
    WidgetData gem(Goods::goods.getValue(2001).get());
    gem.control2 = 10;
    // The template has level 3 and the value here is 10, the same pair for which the price formula
    // test expects 39.
    EXPECT_EQ(gem.propertyValue(), 39);
}

// Five candidates for the weapon slot differ in one respect each, so that a dropped filter would
// let a stronger but unfit item win over the one with 50 attack.
TEST_F(Model, BestItemForASlotAndTheWornList) {
    auto hero = own(1, 11, 5);
    auto add = [](std::int32_t id, std::int32_t type, std::int32_t attack, std::int32_t wearer) {
        auto w = std::make_shared<WidgetData>(Goods::goods.getValue(type).get());
        w->id = id;
        w->attack = attack;
        w->equip = wearer;
        WidgetData::hash.put(id, w);
        return w;
    };
    add(601, 100011, 10, 0);
    add(602, 100012, 500, 0);  // level limit 10 above the hero's 5
    add(603, 100021, 400, 0);  // another weapon sort
    // No hero with id 2 exists in this test: a non-zero wearer is enough to rule an item out.
    add(604, 100011, 300, 2);  // worn by another hero
    auto good = add(605, 100011, 50, 0);
    // The hero wears nothing, yet the list has an entry for each of the five seats; the empty ones
    // carry the sort that fits there.
    auto list = hero->getHeroCurrEquipList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->sort, 1);  // the hero's weapon
    EXPECT_EQ(list[1]->sort, 13);
    EXPECT_EQ(list[3]->sort, 15);
    EXPECT_EQ(list[4]->sort, 21);
    EXPECT_EQ(list[4]->seat, 5);
    EXPECT_TRUE(list[0]->hasBestEquip);
    EXPECT_EQ(list[0]->getBestEquipByHero(*hero), good);
    EXPECT_EQ(good->getBestEquipByHero(*hero), nullptr);  // nothing beats it
    auto title = add(606, 100501, 20, 0);
    title->seat = 5;
    EXPECT_EQ(title->getBestEquipByHero(*hero), nullptr);  // no second copy of the same title
}

TEST_F(Model, RemovedItemLeavesEverySeatOfItsWearer) {
    auto hero = own(1, 11);
    const std::int32_t baseHp = hero->hp;
    auto rec = equipRecord(700, 100501, 1, 0);
    rec.hp = 100;
    // The seat is kept on the grown hero and on its base record, so it is set on both, and removal
    // has to clear both.
    hero->seat5 = 700;
    HeroDataMgr::instance()->getHeroInfo(1)->seat5 = 700;
    WidgetData::createEquip({rec});
    EXPECT_EQ(hero->hp, baseHp + 100);
    WidgetData::removeWidget(700);
    EXPECT_EQ(hero->seat5, 0);
    EXPECT_EQ(HeroDataMgr::instance()->getHeroInfo(1)->seat5, 0);
    EXPECT_EQ(hero->hp, baseHp);
    EXPECT_FALSE(WidgetData::hash.containsKey(700));
}

TEST_F(Model, MoneyChangeFiresTheSignalThenTheBusEvent) {
    auto g = GameMgr::instance();
    std::vector<std::string> seen;
    g->onUpateMoney.add([&] { seen.push_back("signal"); });
    GameMgr::dispatchEvent = [&](const std::string& id) { seen.push_back("bus " + id); };
    g->updateMoney();
    // The hook is static and its lambda refers to the local list, so it must be emptied before
    // that list goes out of scope.
    GameMgr::dispatchEvent = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"signal", "bus 10"}));
}

TEST_F(Model, NewLoginResetsTheListedValuesAndALogoutEveryAccountValue) {
    auto g = GameMgr::instance();
    // Gives the fields a value that differs from their reset value, so a field left alone by a
    // reset can be told from one that was cleared.
    const auto fill = [&] {
        own(1, 11);
        WidgetData::hash.put(5, std::make_shared<WidgetData>());
        g->coin = g->tired = g->star = g->time = g->diamond = g->bagequ = g->bagmat = g->honor = g->picture =
            9;
        g->vip = g->bagprop = g->hero_gridCount = g->horn = g->chatTime = g->sign_reward = 9;
        g->tollgateID = 30;
        g->vipData->tired_buy = 4;
        g->arenaname = "Rex";
        g->isGameover = false;
        g->sBattle = std::make_shared<game::net::data::s::SBattle>();
        g->reward_Battle = std::make_shared<game::net::data::s::SColiseumPrizeSend>();
    };
    fill();
    int resets = 0;
    // The listener is still attached for the account reset further down, which brings the count to
    // 2.
    g->onReset.add([&] { ++resets; });
    g->initAllData();
    EXPECT_TRUE(HeroDataMgr::instance()->hash.isEmpty());
    EXPECT_TRUE(WidgetData::hash.isEmpty());
    for (int v :
         {g->coin, g->tired, g->star, g->time, g->diamond, g->bagequ, g->bagmat, g->honor, g->picture})
        EXPECT_EQ(v, 0);
    // Progress restarts at stage 1, not at 0 like the counters.
    EXPECT_EQ(g->tollgateID, 1);
    EXPECT_EQ(g->arenaname, "");
    EXPECT_TRUE(g->isGameover);
    EXPECT_FALSE(g->sBattle);
    EXPECT_EQ(resets, 1);
    // The rest waits for the next login's pushes.
    for (int v : {g->vip, g->bagprop, g->hero_gridCount, g->horn, g->chatTime, g->sign_reward})
        EXPECT_EQ(v, 9);
    EXPECT_EQ(g->vipData->tired_buy, 4);
    EXPECT_TRUE(g->reward_Battle);

    g->resetAccount();
    for (int v : {g->vip, g->bagprop, g->hero_gridCount, g->horn, g->sign_reward}) EXPECT_EQ(v, 0);
    EXPECT_EQ(g->vipData->tired_buy, 0);
    EXPECT_FALSE(g->reward_Battle);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(g->chatTime, 9) << "the chat interval outlives the account";
    g->chatTime = 0;
}

TEST_F(Model, QualityStarAndLevelGrowthWorkFromTheBaseRecord) {
    testdata::freshReader()->decompress(engine::ByteArray(testdata::bundle({
        {"hero", R"([{"type": 30005, "name": "Eamon", "weapon": 1}])"},
        {"heroquality", R"([{"quality": 1, "arg": 1.0}, {"quality": 2, "arg": 1.2}])"},
        {"hero_star", R"([{"id": 30005, "star": "{110,125}"}])"},
    })));
    auto hero = own(1, 11, 10);
    EXPECT_EQ(hero->attack, 140);  // ceiling(100 + 100 × 10 / 25)
    auto gains = hero->getNextPurgePropertys(2);
    // Quality 2 scales the base by 1.2 / 1.0 to 120, and level 10 adds 120 × 10 / 25 = 48, hence
    // 168.
    EXPECT_EQ(gains[0], 168 - 140);  // attack: base 100 → 120 at level 10
    auto starGains = hero->getNextStarPropertys(1);
    // Star 1 takes the first percentage, 110, so the base gains 10, and at level 10 that is 10 +
    // 10 × 10 / 25 = 14.
    EXPECT_EQ(starGains[0], 14);  // the growth of the difference 110 − 100
    // The roster's named callbacks, registered once however often it is built.
    using game::manager::ZRFunctionManager;
    HeroDataMgr::instance()->init({});
    for (const char* key : {"updata_level_heros", "updata_quality_hero", "updata_star_hero"})
        EXPECT_EQ(ZRFunctionManager::count(key), 1u) << key;
    ZRFunctionManager::executeFunction("updata_quality_hero", hero);
    EXPECT_EQ(hero->quality, 2);
    EXPECT_EQ(hero->attack, 168);
    // The base record takes the new quality value without level growth; otherwise the next
    // computation would apply the level twice.
    EXPECT_EQ(HeroDataMgr::instance()->getHeroInfo(1)->attack, 120);
    EXPECT_THROW(hero->getNextPurgePropertys(5), engine::Error);  // no quality row
    ZRFunctionManager::executeFunction("updata_level_heros", HeroDataMgr::LevelChange{1, 20});
    EXPECT_EQ(hero->attack, 216);  // ceiling(120 + 120 × 20 / 25)
    // The level in the message only feeds the computation; the stored level stays at 10, which is
    // why the last step returns to 168.
    EXPECT_EQ(HeroDataMgr::instance()->getHeroInfo(1)->level, 10);
    hero->updateStarPropertys(hero->foster);
    EXPECT_EQ(hero->attack, 168);  // a plain recomputation at the hero's own level
}
