/*
 * Checks how data bundles are decoded, written and handled by the command line tool. Most tests
 * build a small bundle in memory from JSON rows, decode it into the static tables and read those
 * tables back, while errorOf() turns a failed decode into text that can be searched. decode()
 * makes a new reader and resets the tables first, but tables, settings and reader are shared by
 * the whole process, so some tests also clear what they rely on. The tool test runs the built
 * program through the shell instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestBundle.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/ShopData.h"
#include "client/game/data/SkillData.h"
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

using game::data::Goods;
using testdata::bundle;
using testdata::decode;

namespace {
// Gives the message of the engine::Error that decoding raises, or an empty string when it
// succeeds. Searching the empty string finds nothing, so a check that expects some words also
// fails when no error was raised. Exceptions of other types pass through and fail the test.
std::string errorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        decode(bytes);
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(BundleReader, RegistersTheSixtyFiveKeys) {
    auto keys = testdata::freshReader()->keys();
    // The number covers every key the reader registers, so adding or removing a table means
    // changing it here and in NeedsTheShopTableNameWhenCreated.
    EXPECT_EQ(keys.size(), 65u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "diamond_shop"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "robot1"), 1);
}

TEST(BundleReader, KeyIsTheNameUpToTheFirstDotAndLaterRowsWin) {
    // "item.dat" is cut to "item" and "equip.a.b" to "equip", and both fill Goods::goods. Type 7
    // stands in both entries, so three rows leave two templates, and the row of the later entry is
    // the one that stays.
    decode(bundle({{"item.dat", R"([{"type": 7, "name": "from item"}, {"type": 9, "name": "nine"}])"},
                   {"equip.a.b", R"([{"type": 7, "name": "from equip"}])"}}));
    ASSERT_EQ(Goods::goods.size(), 2u);
    EXPECT_EQ(Goods::goods.getValue(7)->name, "from equip");
    EXPECT_EQ(Goods::goods.getValue(9)->name, "nine");
}

TEST(BundleReader, UnknownKeysAreSkippedWithAWarning) {
    std::vector<std::string> warnings;
    // The sink refers to the local `warnings`, so the previous sink, returned by setSink(), has to
    // go back in before this test ends. Other levels are left out so that ordinary log lines do
    // not disturb the count.
    auto old = engine::log::setSink([&](engine::log::Level l, std::string_view m) {
        if (l == engine::log::Level::Warn) warnings.emplace_back(m);
    });
    decode(bundle({{"mystery.dat", R"([{"anything": 1}])"}, {"item", R"([{"type": 5}])"}}));
    engine::log::setSink(old);
    // The unknown entry comes first, so the row of "item" shows that decoding went on after it.
    EXPECT_EQ(Goods::goods.size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "配置文件没有处理:mystery");
}

TEST(BundleReader, AnEmptyStreamReadsNothing) {
    // A valid stream that inflates to zero bytes simply has no entries. It is a different case
    // from a bundle of zero bytes, which DamagedBundlesFailNamingWhatBroke expects to fail.
    auto empty = engine::Zlib::deflate(std::vector<std::uint8_t>{});
    EXPECT_NO_THROW(decode(empty));
    EXPECT_TRUE(Goods::goods.isEmpty());
}

TEST(BundleReader, DamagedBundlesFailNamingWhatBroke) {
    // An entry whose data length runs past the end of the data.
    engine::ByteArray raw;
    // An entry is laid out as its name, a 32-bit data length and then the data. Here the length
    // says 100 and a single byte follows, and the error has to name the entry.
    raw.writeUTF("skill");
    raw.writeU32(100);
    raw.writeU8(9);
    auto truncated = engine::Zlib::deflate(raw.data());
    EXPECT_NE(errorOf(truncated).find("'skill'"), std::string::npos);
    EXPECT_NE(errorOf({1, 2, 3, 4, 5, 6}).find("not a zlib stream"), std::string::npos);
    auto good = bundle({{"item", R"([{"type": 5}])"}});
    // A zlib stream ends in a four-byte checksum, so dropping six bytes also takes the last two of
    // the compressed data.
    good.resize(good.size() - 6);  // cut inside the deflate data and trailer
    EXPECT_NE(errorOf(good).find("not a zlib stream"), std::string::npos);
    EXPECT_NE(errorOf({}).find("missing"), std::string::npos);
    // A name that runs past the end.
    engine::ByteArray badName;
    // The name's 16-bit length says 40 but two bytes follow, so the failure comes before there is
    // any entry name to report.
    badName.writeU16(40);
    badName.writeUTFBytes("ab");
    EXPECT_NE(errorOf(engine::Zlib::deflate(badName.data())).find("name"), std::string::npos);
}

// On one thread no entry after the failing one is read (on more, some may be).
TEST(BundleReader, AFailingEntryStopsDecodingAndEarlierTablesStay) {
    // Cleared by hand so that the check for an empty table below speaks only of this decode.
    game::data::RoleShow::hash.clear();
    // The reader is taken directly because decode() would make its own, and the thread count has
    // to be set on the reader that does the work.
    auto serial = testdata::freshReader();
    serial->threads = 1;
    std::string err;
    try {
        serial->decompress(engine::ByteArray(bundle({{"item", R"([{"type": 5}])"},
                                                     {"shop", R"([{"id": 1, "type": 5, "bogus": 2}])"},
                                                     {"roleshow", R"([{"id": 3}])"}})));
    } catch (const engine::Error& e) {
        err = e.what();
    }
    // The message leads to the bad cell from three sides: the bundle entry, the field and the
    // class that was being filled.
    EXPECT_NE(err.find("bundle entry 'shop'"), std::string::npos) << err;
    EXPECT_NE(err.find("'bogus'"), std::string::npos) << err;
    EXPECT_NE(err.find("ShopData"), std::string::npos) << err;
    // Nothing is rolled back: "item" was read before "shop" failed and keeps its row, while
    // "roleshow" comes after and is not reached.
    EXPECT_EQ(Goods::goods.size(), 1u);
    EXPECT_TRUE(game::data::RoleShow::hash.isEmpty());
    EXPECT_NE(errorOf(bundle({{"item", R"({"type": 5})"}})).find("not an array"), std::string::npos);
}

TEST(BundleReader, UnknownSettingStopsWithTheFixedText) {
    // Removing the settings object makes the next instance() start from its defaults; luckyGuide
    // shows this by being 20 before any bundle is read.
    com::singleton::Singleton::remove<game::data::ConfigData>();
    EXPECT_EQ(game::data::ConfigData::instance()->luckyGuide, 20);
    std::string err =
        errorOf(bundle({{"config", R"([{"id": "tired_max", "val": "100"}, {"id": "no_such", "val": 1},
                                                    {"id": "arenaGuide", "val": 9}])"}}));
    EXPECT_NE(err.find("没有该字段:key"), std::string::npos) << err;
    auto cfg = game::data::ConfigData::instance();
    // Settings are applied row by row. tired_max comes before the unknown id and is set, with its
    // text "100" converted to a number; arenaGuide comes after it and keeps 0 instead of 9.
    EXPECT_EQ(cfg->tired_max, 100);
    EXPECT_EQ(cfg->arenaGuide, 0);
}

TEST(BundleReader, DiamondProductsAndShopOffersAreDistinct) {
    game::data::ShopData::hash.clear();
    decode(bundle(
        {{"shop", R"([{"id": 1, "type": 10001, "count": 2, "cost": 1.5}])"},
         {"item", R"([{"type": 10001, "name": "Stone", "picture": "p", "attack": 3}])"},
         {"diamond_shop", R"([{"shopid": 7, "name": "Pouch", "idNume": "\"com.x\"y\"", "diamond": 60}])"}}));
    auto offer = game::data::ShopData::hash.getValue(1);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->name, "");  // read before the item templates
    EXPECT_EQ(offer->attack, 0);
    // With a count of 2 and a cost of 1.5 the price is 2 * 1.5 = 3.
    EXPECT_EQ(offer->offerPrice(), 3);
    ASSERT_EQ(game::data::DiamondShopData::list.size(), 1u);
    // The cell holds three quotation marks, at the start, after "com.x" and at the end. The first
    // two are dropped and the third stays.
    EXPECT_EQ(game::data::DiamondShopData::list[0]->idNume, "com.xy\"");
    EXPECT_EQ(game::data::DiamondShopData::list[0]->diamond, 60);
}

TEST(BundleWriter, DumpGivesBackTheRowsThatWereBuilt) {
    // The rows differ in shape on purpose: a fraction, an explicit null and a row with fewer
    // fields must all come back as they were, and the empty "skill" list must still be an entry.
    const char* rows =
        R"([{"type": 3, "name": "Star", "strenthenSuccessFactor": 1.5, "desc": null}, {"type": 4}])";
    auto back = game::data::BundleWriter::read(bundle({{"item", rows}, {"skill", "[]"}}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "item");
    EXPECT_EQ(engine::Json::fromValue(back[0].rows), engine::Json::parseOrdered(rows, "rows"));
    EXPECT_EQ(back[1].name, "skill");
}

TEST(BundleTool, BuildThenDumpRoundTripsAndCheckReportsErrors) {
    std::filesystem::path tool = std::filesystem::path(GAME_BINARY_DIR) / "bin" / "bundle";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "bundle tool not built";
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("bundle_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string items =
        R"([{"type":1,"name":"Coins"},{"type":2,"name":"Diamonds","strenthenCoinFactor":0.5}])";
    // Each of these streams is a temporary that closes at the end of its statement, so the files
    // are complete before the tool starts.
    std::ofstream(dir / "item.json") << items;
    std::ofstream(dir / "skill.json") << R"([{"id":101,"cmd":"add_hp,0.2"}])";
    // The index names the entries, and the dump below is expected to list them in this order.
    std::ofstream(dir / "index.json") << R"(["item","skill"])";
    auto out = dir / "out.dat";
    ASSERT_EQ(std::system((tool.string() + " build " + dir.string() + " " + out.string()).c_str()), 0);
    std::string dumped;
    {
        FILE* p = popen((tool.string() + " dump " + out.string()).c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) dumped.append(buf, n);
        // pclose() waits for the tool and gives its exit status, so a dump that printed its text
        // but then failed is still caught.
        EXPECT_EQ(pclose(p), 0);
    }
    auto j = engine::Json::parseOrdered(dumped, "dump");
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["name"], "item");
    EXPECT_EQ(j[0]["rows"], engine::Json::parseOrdered(items, "items"));
    EXPECT_EQ(j[1]["name"], "skill");
    EXPECT_EQ(std::system((tool.string() + " check " + out.string() + " >/dev/null").c_str()), 0);
    // Building succeeds with a field no table knows, since the rows are only packed; it is `check`
    // that has to report it through a nonzero exit status.
    std::ofstream(dir / "skill.json") << R"([{"id":101,"nonsense":1}])";
    ASSERT_EQ(std::system((tool.string() + " build " + dir.string() + " " + out.string()).c_str()), 0);
    EXPECT_NE(std::system((tool.string() + " check " + out.string() + " 2>/dev/null").c_str()), 0);
    std::filesystem::remove_all(dir);
}

TEST(BundleReader, NeedsTheShopTableNameWhenCreated) {
    // The table name is needed at the moment the reader is created, so the existing reader has to
    // be removed for the empty name to matter.
    game::data::DataDecompress::ShopDataType.clear();
    com::singleton::Singleton::remove<game::data::DataDecompress>();
    EXPECT_THROW(game::data::DataDecompress::instance(), engine::Error);
    // A failed creation must leave nothing registered.
    EXPECT_FALSE(com::singleton::Singleton::hasInstance<game::data::DataDecompress>());
    game::data::DataDecompress::ShopDataType = "real_money";
    auto keys = game::data::DataDecompress::instance()->keys();
    // The keys are already copied, so the shared name can go back at once for code that runs
    // later. The total stays at 65 because "real_money" takes the place of "diamond_shop" and does
    // not add to it.
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    EXPECT_EQ(keys.size(), 65u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "real_money"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "diamond_shop"), 0);
}
