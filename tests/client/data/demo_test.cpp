/*
 * Decodes the demo bundle into the static game tables and follows the references between them, so
 * a row that names a missing skill, item, monster or stage fails a check. The raw bundle is read
 * first to compare its entries with the keys the reader expects; decoding then fills the tables
 * that the later checks read. Without a built bundle the test is skipped, not failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "TestBundle.h"
#include "client/game/data/Attain.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/ShopData.h"
#include "client/game/data/SignData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/StrengthenData.h"
#include "client/game/data/TaskData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/VipData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"

using namespace game::data;

TEST(DemoBundle, HoldsEveryKeyAndDecodes) {
    auto bytes = testdata::demoBundle();
    if (bytes.empty()) GTEST_SKIP() << "demo bundle not built";
    std::set<std::string> present;
    for (const auto& e : BundleWriter::read(bytes)) {
        // keyOf brings an entry name to the form in which the reader lists its keys, so the two
        // sets can be compared below.
        present.insert(DataDecompress::keyOf(e.name));
        EXPECT_GT(e.rows.size(), 0u) << e.name << " has no rows";
    }
    for (const auto& key : testdata::freshReader()->keys()) EXPECT_TRUE(present.count(key)) << key;
    // Fatal on failure, because the checks below read what decoding leaves in the static tables.
    ASSERT_NO_THROW(testdata::decode(bytes));

    auto start = HeroData::hero.getValue(30005);
    ASSERT_TRUE(start);
    EXPECT_GE(HeroData::hero.size(), 12u);
    for (const auto& [type, h] : HeroData::hero) {
        EXPECT_TRUE(RoleShow::hash.getValue(h->show)) << "hero " << type;
        // A slot of 0 means no skill, so only non-zero slots need a row.
        for (auto s : {h->skill1, h->skill2, h->skill3})
            if (s) {
                EXPECT_TRUE(SkillData::getSkill(s)) << "hero " << type << " skill " << s;
            }
        // A hero's soul is the item with the same type number as the hero.
        EXPECT_TRUE(Goods::goods.getValue(type)) << "soul of " << type;
    }
    for (std::int32_t seat = 1; seat <= 5; ++seat) {
        bool found = false;
        // The lower bound on the type keeps other goods with the same seat value from satisfying
        // the check.
        for (const auto& [t, g] : Goods::goods) found = found || (t >= 100000 && g->seat == seat);
        EXPECT_TRUE(found) << "equipment for seat " << seat;
    }
    ASSERT_GE(MainLineData::mainList.size(), 3u);
    ASSERT_FALSE(MainLineData::fbList.empty());
    for (const auto& chapter : MainLineData::mainList)
        for (const auto& point : chapter->chapterScope) {
            // Fatal, as the point and then its stage are dereferenced right after.
            ASSERT_TRUE(point) << "chapter " << chapter->chapterID;
            auto stage = point->tollgateData();
            ASSERT_TRUE(stage) << "stage " << point->id;
            EXPECT_TRUE(stage->rewardList()) << "stage " << point->id;
            for (const auto& m : stage->monsters)
                EXPECT_TRUE(MonsterData::monster.getValue(TableCells::at(m, 0))) << "stage " << point->id;
            // Only a stage with the nightmare flag needs a twin, and that twin must yield its own
            // goods.
            if (stage->nightmare) {
                auto twin = stage->nightmareData();
                ASSERT_TRUE(twin) << "stage " << point->id;
                EXPECT_TRUE(twin->castNightmareGoods());
            }
        }
    auto cfg = ConfigData::instance();
    EXPECT_GT(cfg->tired_max, 0);
    EXPECT_EQ(cfg->facebookUrl().find('"'), std::string::npos);
    EXPECT_GE(VipData::list.size(), 2u);
    EXPECT_EQ(VipData::list[0]->id, 0);
    EXPECT_FALSE(TaskData::hash.isEmpty());
    EXPECT_FALSE(Attain::hash.isEmpty());
    EXPECT_FALSE(SignData::hash.isEmpty());
    EXPECT_FALSE(DisparkData::hash.isEmpty());
    EXPECT_FALSE(ShopData::hash.isEmpty());
    EXPECT_FALSE(DiamondShopData::list.empty());
    for (const auto& [id, f] : ForgeData::hash) EXPECT_FALSE(f->name.empty()) << "recipe " << id;
    for (const auto& [id, s] : ShopData::hash) EXPECT_FALSE(s->name.empty()) << "offer " << id;
    EXPECT_NO_THROW(StrengthenData::get(1, 15));
}
