/*
 * Decodes small JSON tables, one string per table name, with `decode(bundle(...))`, then checks
 * what the game's data classes hold and what their lookup functions return. Decoded rows land in
 * static members such as `Goods::goods` and `ShopData::hash`, which outlive a test case. For that
 * reason some cases clear a container before decoding, and one counts back from the end of a list.
 * Tables that refer to each other are decoded in one bundle, and the lookups run after it. Hooks
 * and owned items that a case installs in static members are taken out again before it ends.
 * Refused input is expected to surface as `engine::Error` from `decode`.
 */
#include <gtest/gtest.h>

#include "TestBundle.h"
#include "client/game/data/Attain.h"
#include "client/game/data/BagsData.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/ExpData.h"
#include "client/game/data/FBCDData.h"
#include "client/game/data/FirstPay.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/HeroPriceData.h"
#include "client/game/data/HeroTotalData.h"
#include "client/game/data/JewelLevData.h"
#include "client/game/data/LuckyStarData.h"
#include "client/game/data/MagicorbsData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/NewDialogData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/ShopData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/StoryData.h"
#include "client/game/data/StrengthenData.h"
#include "client/game/data/TaskData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/VipData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/data/ZRPvpNewRuleData.h"
#include "client/game/data/ZRTollgateGIftData.h"
#include "engine/core/Error.h"

using namespace game::data;
using testdata::bundle;
using testdata::decode;

TEST(ItemTables, ItemReaderRules) {
    // A column may change meaning with its JSON type or value: `magicIndex` as text goes to
    // `boxProps` and leaves the number at 0, while as a number it stays in `magicIndex`. An
    // `enhance_limit` of 0 reads back as 15, but 20 is kept.
    decode(bundle({{"item", R"([{"type": 4001, "sort": 7, "magicIndex": "{10001,2}"},
                                {"type": 2001, "sort": 4, "magicIndex": 3, "enhance_limit": 0},
                                {"type": 2002, "enhance_limit": 20}, {"type": 5, "name": "old"}])"},
                   {"equip", R"([{"type": 5, "name": "new", "drop_location": "0,105,-1"}])"}}));
    auto box = Goods::goods.getValue(4001);
    EXPECT_EQ(box->boxProps, "{10001,2}");
    EXPECT_EQ(box->magicIndex, 0);
    EXPECT_EQ(Goods::goods.getValue(2001)->magicIndex, 3);
    EXPECT_EQ(Goods::goods.getValue(2001)->enhance_limit, 15);
    EXPECT_EQ(Goods::goods.getValue(2002)->enhance_limit, 20);
    EXPECT_TRUE(box->isPack);
    // Type 5 is in both tables, and the `equip` row wins over the `item` row.
    auto g = Goods::goods.getValue(5);
    EXPECT_EQ(g->name, "new");
    // Each comma-separated part gets its own entry, even one that can't be resolved, so positions
    // in the list match positions in the column. "0" and "-1" come through as they are.
    auto drops = g->getDropLocationList();
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0].data, "0");
    EXPECT_EQ(drops[1].data, "");  // stage 105 has no point row here
    EXPECT_EQ(drops[2].data, "-1");
}

TEST(ItemTables, ForgeTakesTheTemplateAndShopKeepsItsOwnColumns) {
    ForgeData::hash.clear();
    ShopData::hash.clear();
    decode(
        bundle({{"item", R"([{"type": 10001, "name": "Stone"}, {"type": 10002, "name": "Dust"},
                                {"type": 100012, "name": "Blade", "attack": 50}])"},
                {"forge", R"([{"id": 100012, "name": "recipe", "price": 9,
                                  "materials": "{10001,2}{10002,1}{10001,1}{99999,1}{10002,3}"},
                                 {"id": 100013, "materials": "{10001,2} {1a,3}"}])"},
                {"shop", R"([{"id": 3, "type": 100012, "name": "Blade offer", "count": 1, "cost": 2}])"}}));
    // The recipe shares its id with item 100012. Name and attack come from that item, so the
    // recipe's own name "recipe" is lost, while id and price stay the recipe's.
    auto recipe = ForgeData::hash.getValue(100012);
    EXPECT_EQ(recipe->name, "Blade");
    EXPECT_EQ(recipe->attack, 50);
    EXPECT_EQ(recipe->id, 100012);
    EXPECT_EQ(recipe->price, 9);
    // Four groups are looked at; the one whose item has no template is left out.
    auto& mats = recipe->getForgeList();
    // Of the five groups, the fifth, {10002,3}, is past the limit of four. {99999,1} has no
    // template, which leaves 10001, 10002 and 10001 again: a repeated material stays a separate
    // entry and isn't summed.
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_EQ(mats[0]->need_FusionCount, 2);
    EXPECT_TRUE(mats[0]->isLookInfo);
    // The id "1a" isn't a number, so that group is dropped without failing the recipe. The space
    // between the groups does no harm.
    EXPECT_EQ(ForgeData::hash.getValue(100013)->getForgeList().size(), 1u);
    EXPECT_EQ(ForgeData::foreVect.size(), 2u);
    // Unlike a recipe, a shop row keeps its own name and takes only what it lacks, here the attack
    // of 50, from the item.
    EXPECT_EQ(ShopData::hash.getValue(3)->name, "Blade offer");
    EXPECT_EQ(ShopData::hash.getValue(3)->attack, 50);
}

TEST(ItemTables, LuckBagsAndGuardedLookups) {
    LuckyStarData::hash.clear();
    BagsData::hash.clear();
    decode(bundle(
        {{"luck",
          R"([{"id": 2, "pos": 3, "type": 1, "num": 5}, {"id": 2, "pos": 1, "type": 5, "num": "{30005,3}"},
                                {"id": 2, "pos": 2, "type": 3, "num": 0}, {"id": 1, "pos": 1, "type": 1, "num": 9}])"},
         {"bags", R"([{"id": 3, "price": 30}, {"id": 4, "price": 40}])"},
         {"jewel_pick", R"([{"id": 1, "num": 500, "type": 1}, {"id": 2, "num": 20, "type": 2}])"},
         {"jewel_lev", R"([{"level": 1, "quality": 3, "exp": 10}])"}}));
    // Rows of id 1 are filtered out and the rest come back ordered by `pos`: the table lists 3, 1,
    // 2 and the result is 1, 2, 3.
    auto slots = LuckyStarData::LuckGoods(2);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->pos, 1);
    EXPECT_EQ(slots[2]->pos, 3);
    // When `num` is a group rather than a number, "{30005,3}" is split into `type1` 30005 and
    // `quality` 3, and `num` itself stays 0.
    EXPECT_EQ(slots[0]->type1, 30005);
    EXPECT_EQ(slots[0]->quality, 3);
    EXPECT_EQ(slots[0]->num, 0);
    EXPECT_EQ(BagsData::forBagSize(21)->id, 4);
    // The cost is stored as display text, the number followed by a tag picked by `type`: 1 gives
    // <buyMoney>, 2 gives <buyDiamond>.
    EXPECT_EQ(*MagicorbsData::dic_cost.find(1), "500<buyMoney>");
    EXPECT_EQ(*MagicorbsData::dic_cost.find(2), "20<buyDiamond>");
    EXPECT_EQ(JewelLevData::get(1, 3)->exp, 10);
    // These lookups throw when the row is missing, so callers get no null to test for.
    // `SkillData::getSkill` and `StoryConfigData::getStory` return null instead.
    EXPECT_THROW(JewelLevData::get(2, 3), engine::Error);
    EXPECT_THROW(StrengthenData::get(1, 99), engine::Error);
    EXPECT_THROW(ExpData::get(999), engine::Error);
}

TEST(StageTables, ChaptersPagesAndRanges) {
    // The chapters are listed out of order on purpose, so that the checks below prove sorting by
    // `chapterID`. Chapter 102 ends up in `fbList`, apart from the main chapters.
    decode(bundle({{"mainline", R"([{"id": 5003, "chapterScope": "27,30", "chapterID": 3},
                                    {"id": 5001, "chapterScope": "1,13", "chapterID": 1},
                                    {"id": 5002, "chapterScope": "14,26", "chapterID": 2},
                                    {"id": 5102, "chapterScope": "1001,1002", "chapterID": 102},
                                    {"id": 14, "chapterScope": "2", "pointID": 14, "pointName": "Ford", "points_point": "10,20"},
                                    {"id": 1001, "chapterScope": "102", "pointID": 7}])"}}));
    // `mainList` may already hold chapters from earlier decodes, so the checks count back from its
    // end. The assertion also keeps the unsigned `n - 3` from wrapping around.
    ASSERT_GE(MainLineData::mainList.size(), 3u);
    auto n = MainLineData::mainList.size();
    EXPECT_EQ(MainLineData::mainList[n - 3]->chapterID, 1);
    EXPECT_EQ(MainLineData::mainList[n - 1]->chapterID, 3);
    EXPECT_EQ(MainLineData::fbList.back()->chapterID, 102);
    auto c2 = MainLineData::getPoint(5002);
    // The scope "14,26" is inclusive at both ends: 26 - 14 + 1 = 13 slots, with slot 0 for point
    // 14. Point 15 has no row, so slot 1 is null; whoever walks a chapter must expect such gaps.
    EXPECT_EQ(c2->startIndex, 14);
    ASSERT_EQ(c2->chapterScope.size(), 13u);
    EXPECT_EQ(c2->chapterScope[0]->pointName, "Ford");
    EXPECT_EQ(c2->chapterScope[1], nullptr);
    EXPECT_DOUBLE_EQ(MainLineData::getPoint(14)->points_point->second, 20);
    // Pages are positions in `mainList`, so only the three chapters decoded here may remain. Id 5
    // then falls in 1 to 13, page 0, and id 14 opens the second chapter, page 1.
    MainLineData::mainList.erase(MainLineData::mainList.begin(), MainLineData::mainList.end() - 3);
    EXPECT_EQ(MainLineData::getPageById(5), 0);
    EXPECT_EQ(MainLineData::getPageById(14), 1);
    EXPECT_EQ(MainLineData::getPageById(400), 0);  // no chapter ends with "327"
    // The second argument switches to the dungeons. 7 is the `pointID` of row 1001, which lies in
    // the dungeon scope "1001,1002".
    EXPECT_EQ(MainLineData::getPageById(7, 1), 1);
    EXPECT_EQ(MainLineData::getPageById(8, 1), 1);  // past every dungeon stage: the last dungeon
    struct R {
        int id;
        bool fb, nightmare;
    };
    // The values sit on the edges of the ranges: 20000 and 30000 still count as nightmare stages
    // while 19999 and 30001 don't, and 2000 is still a dungeon stage while 2001 isn't.
    for (auto r :
         {R{20000, false, true}, R{30000, false, true}, R{19999, false, false}, R{30001, false, false},
          R{2000, true, false}, R{2001, false, false}, R{1000, true, false}}) {
        TollgateData t;
        t.id = r.id;
        // The id is streamed into the message because all rows share this one assertion, and a
        // failure would otherwise not tell which row it was.
        EXPECT_EQ(t.isFb(), r.fb) << r.id;
        EXPECT_EQ(t.isNightMare(), r.nightmare) << r.id;
    }
    EXPECT_THROW(decode(bundle({{"mainline", R"([{"id": 1, "pointName": "x"}])"}})), engine::Error);
    // A chapter gets one slot per point in its scope, so this one would need 2147483647 slots. It
    // has to be refused before anything of that size is allocated.
    EXPECT_THROW(
        decode(bundle({{"mainline", R"([{"id": 9, "chapterScope": "1,2147483647", "chapterID": 1}])"}})),
        engine::Error);
    EXPECT_THROW(decode(bundle({{"mainline", R"([{"id": 1, "chapterScope": "1", "points_point": ""}])"}})),
                 engine::Error);
    // A chapter in its own range, or two chapters in each other's: refused, and nothing is kept alive
    // by a cycle (the leak check at exit would report it).
    EXPECT_THROW(decode(bundle({{"mainline", R"([{"id": 3, "chapterScope": "1,5", "chapterID": 1}])"}})),
                 engine::Error);
    EXPECT_THROW(decode(bundle({{"mainline", R"([{"id": 5001, "chapterScope": "5002,5002", "chapterID": 1},
                                                 {"id": 5002, "chapterScope": "5001,5001", "chapterID": 2}])"}})),
                 engine::Error);
}

TEST(StageTables, RewardsNightmareGoodsAndGifts) {
    decode(
        bundle({{"item", R"([{"type": 3001, "name": "Potion"}, {"type": 12}])"},
                {"tollgate", R"([{"id": 5, "produce": "{1,2,105}", "consume": "{3001,2}", "nightmare": 20005,
                                     "monsters": "{40001,2}{40002,5}"},
                                    {"id": 20005, "consume": ""}])"},
                {"produce", R"([{"id": 105, "tid": 3001}, {"id": 105, "tid": 3001}, {"id": 105, "tid": 777},
                                   {"id": 105, "tid": 0}, {"id": 105, "tid": 12}])"},
                {"tollgate_prize", R"([{"id1": 10, "id2": 20}, {"id1": 5, "id2": 10}, {"id1": 15, "id2": 30,
                                          "prize": "{1,100}{2,5}"}])"}}));
    auto t = TollgateData::hash.getValue(5);
    ASSERT_NE(t->rewardList(), nullptr);
    // Stage 5 reaches the `produce` rows through 105, the last number of its group. Of the five
    // rows, the second 3001 is a repeat, and 777 and 0 have no item, which leaves 3001 and 12.
    ASSERT_EQ(t->rewardList()->size(), 2u);
    EXPECT_EQ((*t->rewardList())[0], Goods::goods.getValue(3001));  // shared templates, no repeats
    // The goods carry their own count, 2 from "{3001,2}", so they must be a copy. Writing `pile`
    // into the shared template would change it for all its other users.
    auto g = t->castNightmareGoods();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->pile, 2);
    EXPECT_NE(g, Goods::goods.getValue(3001));
    EXPECT_EQ(t->nightmareData()->id, 20005);
    // A stage may have no such goods, and the result is then null, so callers have to check it.
    EXPECT_EQ(t->nightmareData()->castNightmareGoods(), nullptr);
    ASSERT_EQ(t->monsters.size(), 2u);
    EXPECT_EQ(t->monsters[1][0], 40002);
    // The lookup takes the lowest row whose `id1` is at or above the stage: 6 gives 10, and 10
    // gives 10. It isn't a search between `id1` and `id2`, since 16 lies within 10 to 20 yet
    // yields null. Stage 0 yields null too, although row 5 is above it.
    EXPECT_EQ(ZRTollgateGIftData::getTollgateGift(6)->id1, 10);
    EXPECT_EQ(ZRTollgateGIftData::getTollgateGift(10)->id1, 10);
    EXPECT_EQ(ZRTollgateGIftData::getTollgateGift(16), nullptr);
    EXPECT_EQ(ZRTollgateGIftData::getTollgateGift(0), nullptr);
    EXPECT_EQ(ZRTollgateGIftData::hash.getValue(15)->prize.size(), 2u);
}

TEST(StageTables, StoriesFallBackToTheStageAndListEachPortraitOnce) {
    StoryConfigData::dic.clear();
    StoryConfigData::taskDic.clear();
    StoryData::dic.clear();
    RoleShow::hash.clear();
    decode(bundle(
        {{"roleshow", R"([{"id": 21, "half_photo": "half_wolf"}])"},
         {"monster", R"([{"type": 40002, "show": 21}])"},
         {"story_config", R"([{"id": 1, "tollgateId": 8, "pos": 1}, {"id": 2, "tollgateId": 8, "pos": 2},
                                        {"id": 3, "taskId": 77, "pos": 1}])"},
         {"story", R"([{"index": 1, "target": -1, "caption": "a"}, {"index": 2, "target": 40002},
                                 {"index": 2, "target": 40002}, {"index": 3, "target": 40002}])"}}));
    // This hook maps a stage to a task. Stage 8 becomes task 77, whose story at position 1 (id 3)
    // takes precedence over the stage's own (id 1). The task has nothing at position 2, so the
    // stage's id 2 is used. Stage 9 has neither, hence null.
    StoryConfigData::taskOfTollgate = [](std::int32_t stage) { return stage == 8 ? 77 : 0; };
    EXPECT_EQ(StoryConfigData::getStory(8, 1)->id, 3);
    EXPECT_EQ(StoryConfigData::getStory(8, 2)->id, 2);
    EXPECT_EQ(StoryConfigData::getStory(9, 1), nullptr);
    // The portrait is found in steps: story target 40002, the monster's `show` 21, then the
    // `half_photo` of that look. Three rows name this target but the picture is listed once, and
    // target -1 adds none.
    EXPECT_EQ(StoryConfigData::getAllHalfPhoto(8), (std::vector<std::string>{"half_wolf"}));
    // The hook is static and would otherwise stay in place for later cases. Without it, the
    // stage's own story is returned.
    StoryConfigData::taskOfTollgate = nullptr;
    EXPECT_EQ(StoryConfigData::getStory(8, 1)->id, 1);
}

TEST(SettingTables, VipRewardsAndRankBands) {
    decode(
        bundle({{"item", R"([{"type": 10001, "name": "Stone"}])"},
                {"hero", R"([{"type": 30005, "name": "Eamon", "quality": 1}])"},
                {"vip", R"([{"id": 1, "tired_buy": 2, "fast": 10}, {"id": 2, "tired_buy": 5, "fast": 10},
                               {"id": 3, "tired_buy": 8, "fast": 15}])"},
                {"vip_reward", R"([{"id": 2, "prize": "5,30005|3&10001,5"}, {"id": 0, "prize": ""}])"},
                {"first_pay", R"([{"id": 1, "tid": 0, "num": "{30005,4}"}, {"id": 2, "tid": 2, "num": 50}])"},
                {"newColiseum", R"([{"id": 1, "total_num": "11-50"}, {"id": 2, "total_num": "501-0"}])"},
                {"attain", R"([{"id": 1, "type": 2, "tollgate": "10,20", "values": "{30007,3}"},
                                  {"id": 2, "type": 6, "tollgate": "1,5", "values": "300"}])"}}));
    ASSERT_EQ(VipData::list.size(), 3u);
    // Table ids start at 1 but levels start at 0, so the row with id 1 becomes level 0.
    EXPECT_EQ(VipData::list[0]->id, 0);
    // Picks the first level whose `tired_buy` covers the count: 4 needs the row with 5, which is
    // level 1. No row covers 9, and the answer falls back to 0.
    EXPECT_EQ(VipData::getVipByTiredCount(4), 1);
    EXPECT_EQ(VipData::getVipByTiredCount(9), 0);
    // The next level by speed is the next one with a higher `fast`. Level 1 has the same 10 as
    // level 0 and is skipped, so level 2 with 15 is returned.
    EXPECT_EQ(VipData::list[0]->getNextVipBySpeed()->id, 2);
    // Here the row id is the subscript as it stands, without the shift by one that `VipData::list`
    // has.
    const auto& rewards = VipData::list_reward[2];
    ASSERT_EQ(rewards.size(), 2u);
    // "&" separates the rewards, and "|3" sets the hero's quality. The template has quality 1, so
    // the reward must hold its own hero, as the next check confirms.
    EXPECT_EQ(rewards[0].hero->quality, 3);
    EXPECT_NE(rewards[0].hero, HeroData::hero.getValue(30005));
    EXPECT_EQ(rewards[1].item->pile, 5);
    // The translation stub returns its key, so the expected text shows which key was asked for.
    auto langue = [](std::string_view k) { return std::string(k); };
    EXPECT_EQ(VipData::getRewardName(&rewards, langue), "Eamonx 1,Stonex5");
    EXPECT_EQ(VipData::getRewardName(nullptr, langue), "NOTENCHANTING");
    EXPECT_TRUE(VipData::list_reward[1].empty());
    auto fp = FirstPay::hash.getValue(1);
    // As in the luck table, a group in `num` names a hero and a quality, but here the count
    // becomes 1 instead of 0.
    EXPECT_EQ(fp->heroType, 30005);
    EXPECT_EQ(fp->quality, 4);
    EXPECT_EQ(fp->num, 1);
    EXPECT_EQ(FirstPay::hash.getValue(2)->num, 50);
    // The rank kept is the upper end of the band, 50 for "11-50". An upper end of 0 means the band
    // is open, and it is stored as 99999999 so that comparisons still work.
    EXPECT_EQ(ZRPvpNewRuleData::hash.getValue(1)->rank, 50);
    EXPECT_EQ(ZRPvpNewRuleData::hash.getValue(2)->rank, 99999999);
    auto a = Attain::hash.getValue(1);
    EXPECT_EQ(a->values, 30007);
    EXPECT_EQ(a->finish_num, -1);
    // The `tollgate` range "10,20" includes both ends, so 10 and 20 match while 9 and 21 don't.
    EXPECT_EQ(Attain::getListByType(2, 10).size(), 1u);
    EXPECT_EQ(Attain::getListByType(2, 20).size(), 1u);
    EXPECT_TRUE(Attain::getListByType(2, 21).empty());
    EXPECT_TRUE(Attain::getListByType(2, 9).empty());
    EXPECT_EQ(Attain::totals, 1);
    // A reward without a template makes the whole decode fail, whereas an unknown forge material
    // is just left out.
    EXPECT_THROW(decode(bundle({{"vip_reward", R"([{"id": 1, "prize": "424242,1"}])"}})), engine::Error);
    EXPECT_THROW(decode(bundle({{"vip_reward", R"([{"id": 2000000000, "prize": ""}])"}})), engine::Error);
    EXPECT_THROW(decode(bundle({{"attain", R"([{"id": 3, "values": 5}])"}})), engine::Error);
}

TEST(BattleTables, SkillsLooksAndOddCells) {
    RoleShow::hash.clear();
    HeroTotalData::hash.clear();
    decode(bundle(
        {{"skill", R"([{"id": 1, "type": 6, "cmd": "damage,2,set_buff,7,1"}, {"id": 2, "type": 2}])"},
         {"roleshow", R"([{"id": 1, "attackTime": 0, "attackMusic": "clang"}, {"id": 2, "attackTime": 300,
                                    "attackMusic": "clang"}])"},
         {"hero_total", R"([{"id": 5}])"},
         {"heroPrice", R"([{"rarity": "1", "quality": 3, "price": "250"}])"},
         {"newDialog", "[{\"id\": 4, \"text\\r\": \"Hello\"}]"}}));
    EXPECT_TRUE(SkillData::getSkill(1)->isPowerSkill());
    EXPECT_FALSE(SkillData::getSkill(2)->isPowerSkill());
    // The buff id is the number that follows "set_buff" in the command list, not the 2 that
    // belongs to "damage".
    EXPECT_EQ(SkillData::getSkill(1)->buffId(), 7);
    EXPECT_EQ(SkillData::getSkill(424242), nullptr);
    // With an `attackTime` of 0 the look has no attack sound, even though `attackMusic` is filled
    // in.
    EXPECT_EQ(RoleShow::hash.getValue(1)->attackSound(), "");
    EXPECT_EQ(RoleShow::hash.getValue(2)->attackSound(), "clang");
    EXPECT_EQ(HeroTotalData::hash.getValue(5)->maxcount, 0u);
    // The key is rarity and quality joined as text, "1" and 3 giving "13". The quoted price is
    // still read as a number.
    EXPECT_EQ(HeroPriceData::hash.getValue("13")->price, 250);
    // The column name in this table ends in a carriage return, and the reader must still match it
    // to `text`.
    EXPECT_EQ(NewDialogData::hash.getValue(4)->text, "Hello");
}

TEST(SettingTables, TaskRewardIconsAndConditions) {
    decode(bundle(
        {{"item", R"([{"type": 12, "name": "Ticket", "picture": "pic_12", "quality": 2},
                                {"type": 30005, "name": "Eamon Soul", "quality": 3}, {"type": 30009, "quality": 1}])"},
         {"roleshow", R"([{"id": 5, "photo": "photo_eamon"}])"},
         {"hero", R"([{"type": 30005, "show": 5}])"},
         {"task",
          R"([{"TaskId": 4, "TaskAward": "{12,3}{30005,2}{30009,1}", "TaskCondition": "{1,5}{40002,7}"},
                                {"TaskId": 5}])"}}));
    auto task = TaskData::hash.getValue(4);
    // The frame name comes from a callback, so the icons can be built without any interface code.
    auto frame = [](std::int32_t q) { return "frame_" + std::to_string(q); };
    auto icons = task->GetTaskRwad(frame, false, true);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].IconTrue, "pic_12");
    EXPECT_EQ(icons[0].QualityTrue, "frame_2");
    EXPECT_EQ(icons[0].Num, "x 3");
    EXPECT_EQ(icons[0].Name, "Ticket");
    EXPECT_EQ(icons[0].IconId, 12u);
    EXPECT_FALSE(icons[0].ButtonModel);
    EXPECT_EQ(icons[1].IconTrue, "photo_eamon");  // a hero soul shows the hero's portrait
    // 30009 has an item row but no hero row to lead to a portrait, so the empty hero frame is
    // shown.
    EXPECT_EQ(icons[2].IconTrue, "ui_gongyong_100yingxiongkuang_kong");
    // Names are filled only on request: the call above passes the extra arguments and gets
    // "Ticket", while the defaults leave the name empty.
    EXPECT_EQ(task->GetTaskRwad(frame)[0].Name, "");
    auto plan = task->TaskPlanVector();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[1].type, 40002);
    EXPECT_EQ(plan[1].number, 7);
    EXPECT_TRUE(TaskData::hash.getValue(5)->GetTaskRwad(frame).empty());
}

TEST(StageTables, HelpHeroesNightmareResetAndPassList) {
    decode(bundle({{"monster", R"([{"type": 40001, "name": "Goblin", "hp": 300}])"},
                   {"tollgate", R"([{"id": 1, "help_hero": "{40001,2}{999,3}"}, {"id": 2}])"}}));
    auto stage = TollgateData::hash.getValue(1);
    const auto& helpers = stage->helpHeroList();
    // 999 has no monster row, so its group is dropped and only the goblin remains.
    ASSERT_EQ(helpers.size(), 1u);
    EXPECT_EQ(helpers[0]->seat, 12);  // grid position 2 is index 1 on the player's side
    EXPECT_EQ(helpers[0]->team, 1);
    EXPECT_EQ(helpers[0]->currenthp, 300);
    // Comparing addresses shows that repeated calls return the same list, so a caller may hold on
    // to the reference.
    EXPECT_EQ(&stage->helpHeroList(), &helpers);
    stage->nightmare_star = 7;
    // The reset changes the loaded stages in place, which is why it is visible through the `stage`
    // pointer fetched earlier.
    TollgateData::reset();
    EXPECT_EQ(stage->nightmare_star, 0);
    std::vector<std::string> stored;
    // The store is a pair of callbacks, load then save. The save callback captures the local
    // `stored` by reference, so it must be removed before this case ends.
    FBCDData::passStore = {
        [] { return std::optional<std::vector<std::string>>(std::vector<std::string>{"101|0"}); },
        [&](const std::vector<std::string>& l) { stored = l; }};
    // Forgets the list in memory, so that the next `passFbList()` has to ask the load callback.
    FBCDData::clear();
    EXPECT_EQ(FBCDData::passFbList(), (std::vector<std::string>{"101|0"}));
    // An update goes both to the store and to the list in memory. The load callback still returns
    // one entry, so a size of 2 below can only come from memory.
    FBCDData::updatePassFbList({"101|0", "101|1"});
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(FBCDData::passFbList().size(), 2u);
    FBCDData::passStore = {};
    FBCDData::clear();
    EXPECT_TRUE(FBCDData::passFbList().empty());
}

TEST(ItemTables, ShopListsAndForgeReadiness) {
    decode(bundle(
        {{"item",
          R"([{"type": 10001, "name": "Stone"}, {"type": 3001, "name": "Potion", "tab": 2, "sort": 5}])"},
         {"equip", R"([{"type": 100012, "name": "Blade"}])"},
         {"forge", R"([{"id": 100012, "materials": "{10001,3}", "maxSort": 4}])"},
         {"shop", R"([{"id": 1, "type": 10001, "buyType": 1}, {"id": 2, "type": 3001, "buyType": 2},
                                {"id": 3, "type": 10001, "buyType": 1}])"}}));
    // Without an argument the list holds the offers with `buyType` 1, here ids 1 and 3.
    EXPECT_EQ(ShopData::getShopVector().size(), 2u);
    EXPECT_EQ(ShopData::getShopVector(2).size(), 1u);
    // Two offers sell item 10001, and the one with the lower id is returned.
    EXPECT_EQ(ShopData::getShopDataByGoodsId(10001)->id, 1);
    EXPECT_EQ(ShopData::getShopDataByGoodsId(5), nullptr);
    EXPECT_EQ(Goods::getExpList().size(), 1u);
    auto recipe = ForgeData::hash.getValue(100012);
    EXPECT_EQ(ForgeData::getGoodsListBySort(4).size(), 1u);
    EXPECT_FALSE(recipe->isCanForge());  // builds the materials; none owned
    recipe->getForgeList();
    // `WidgetData::hash` holds what the player owns. The recipe needs 3 stones, so a pile of 2
    // isn't enough and a pile of 3 is.
    WidgetData::hash.clear();
    auto stones = std::make_shared<WidgetData>();
    stones->id = 1;
    stones->type = 10001;
    stones->pile = 2;
    WidgetData::hash.put(1, stones);
    EXPECT_FALSE(recipe->isCanForge());
    // `pile` on a material is the owned amount, filled in by the readiness check; the needed
    // amount is kept apart in `need_FusionCount`.
    EXPECT_EQ(recipe->getForgeList()[0]->pile, 2);
    // The hash shares this object, so the new pile counts without another `put`. `isCanForge()`
    // must therefore count afresh on each call and not reuse its earlier answer.
    stones->pile = 3;
    EXPECT_TRUE(recipe->isCanForge());
    EXPECT_EQ(recipe->isGet(), 0);
    // Owned items are static too, and leftover stones would make recipes look ready in later
    // cases.
    WidgetData::hash.clear();
}
