// The reader on several threads against the reader on one: the same tables, and the same error.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "TableDump.h"
#include "TestBundle.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"

using namespace game::data;

namespace {

// Fresh tables, then the bundle read on `threads` threads; the error text, or empty.
std::string decodeOn(unsigned threads, const std::vector<std::uint8_t>& bytes) {
    auto reader = testdata::freshReader();
    reader->threads = threads;
    try {
        reader->decompress(engine::ByteArray(bytes));
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "";
}

// `count` rows made by `row(i)`, as a JSON list.
template <class Row>
std::string rows(int count, Row row) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + row(i);
    return out + "]";
}

// The bundle's entries inflated, with the bytes of one more entry whose data length runs past the end.
std::vector<std::uint8_t> withDamagedTail(const std::vector<std::uint8_t>& bundle) {
    engine::ByteArray raw(engine::Zlib::inflate(bundle));
    raw.setPosition(raw.length());
    raw.writeUTF("roleshow");
    raw.writeU32(1000);
    raw.writeU8(9);
    return engine::Zlib::deflate(raw.data());
}

}  // namespace

TEST(ParallelDecode, TheDemoBundleGivesTheTablesOfTheSerialRead) {
    const auto bytes = testdata::demoBundle();
    if (bytes.empty()) GTEST_SKIP() << "demo bundle not built";
    ASSERT_EQ(decodeOn(1, bytes), "");
    const std::string serial = testdata::allTables();
    ASSERT_GT(serial.size(), 10000u);
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(decodeOn(8, bytes), "");
        EXPECT_EQ(testdata::allTables(), serial) << "run " << run;
    }
    // The large tables read in ranges, each table's rows on several threads.
    testdata::SplitEveryTable split;
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(decodeOn(8, bytes), "");
        EXPECT_EQ(testdata::allTables(), serial) << "split run " << run;
    }
}

// The shop reads the item templates before "item" is read, the forge and the VIP rewards between "item"
// and "equip": each sees exactly the entries before it, however long it takes.
TEST(ParallelDecode, ReadersOfTheItemTemplatesSeeOnlyTheEntriesBeforeThem) {
    const auto bytes = testdata::bundle({
        {"shop", rows(3000, [](int i) { return R"({"id": )" + std::to_string(i) + R"(, "type": 7})"; })},
        {"item", R"([{"type": 7, "name": "from item"}])"},
        {"hero", R"([{"type": 30001, "name": "Ash"}])"},
        {"forge", rows(3000, [](int i) { return R"({"id": 7, "type": )" + std::to_string(i) + "}"; })},
        {"vip_reward",
         rows(2000,
              [](int i) { return R"({"id": )" + std::to_string(i) + R"(, "prize": "7,2&5,30001|3"})"; })},
        {"equip", R"([{"type": 7, "name": "from equip"}])"},
    });
    for (unsigned threads : {1u, 8u}) {
        ASSERT_EQ(decodeOn(threads, bytes), "") << threads;
        for (const auto& [id, offer] : ShopData::hash) ASSERT_EQ(offer->name, "") << id << " on " << threads;
        ASSERT_EQ(ForgeData::hash.size(), 1u);
        EXPECT_EQ(ForgeData::hash.getValue(7)->name, "from item") << threads;
        ASSERT_EQ(VipData::list_reward.size(), 2000u);
        for (const auto& reward : VipData::list_reward) {
            ASSERT_EQ(reward.size(), 2u);
            ASSERT_EQ(reward[0].item->name, "from item") << threads;
            ASSERT_EQ(reward[1].hero->name, "Ash") << threads;
        }
        EXPECT_EQ(Goods::goods.getValue(7)->name, "from equip");
    }
}

// A large entry that fails at its last row against a small one after it that fails at once: the error of
// the first in file order is raised, whichever failed first; a damaged tail is raised only when no entry
// before it failed.
TEST(ParallelDecode, TheFirstFailingEntryInFileOrderIsReported) {
    const std::string slowFailing = rows(4000, [](int i) {
        return R"({"id": )" + std::to_string(i) + (i == 3999 ? R"(, "bogus": 1})" : "}");
    });
    const auto twoFailures = testdata::bundle({{"item", R"([{"type": 5}])"},
                                               {"tollgate", slowFailing},
                                               {"roleshow", R"([{"id": 3}])"},
                                               {"skill", R"([{"id": 1, "wrong": 2}])"}});
    const auto goodThenDamaged =
        withDamagedTail(testdata::bundle({{"item", R"([{"type": 5}])"}, {"skill", R"([{"id": 1}])"}}));
    EXPECT_NE(decodeOn(8, twoFailures).find("'bogus'"), std::string::npos);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    for (const auto& c :
         {Case{"two failing entries", twoFailures, "bundle entry 'tollgate': "},
          Case{"a failure before a damaged tail", withDamagedTail(twoFailures), "bundle entry 'tollgate': "},
          Case{"a damaged tail", goodThenDamaged,
               "bundle entry 'roleshow': data of 1000 bytes runs past the end of the data"}}) {
        for (unsigned threads : {1u, 8u, 0u}) {
            // 0: eight threads, every table read in ranges
            std::optional<testdata::SplitEveryTable> split;
            if (threads == 0) split.emplace();
            const std::string err = decodeOn(threads ? threads : 8, c.bytes);
            EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.what << " on " << threads << ": " << err;
            EXPECT_EQ(Goods::goods.size(), 1u) << c.what;
        }
    }
    EXPECT_TRUE(SkillData::getSkill(1));  // read before the damaged tail
}

// While a large entry fails at its last row, other threads are free to read the entries after it: those
// tables stay empty all the same, and the ones before it keep their rows.
TEST(ParallelDecode, TablesAfterTheFirstFailingEntryStayEmpty) {
    const auto bytes = testdata::bundle({
        {"item", R"([{"type": 5}])"},
        {"hero", R"([{"type": 30001, "name": "Ash"}])"},
        {"tollgate", rows(4000,
                          [](int i) {
                              return R"({"id": )" + std::to_string(i) +
                                     (i == 3999 ? R"(, "bogus": 1})" : "}");
                          })},
        {"roleshow", R"([{"id": 3}])"},
        {"equip", R"([{"type": 6}])"},
        {"shop", R"([{"id": 1, "type": 5}])"},
    });
    for (unsigned threads : {1u, 8u, 0u}) {
        std::optional<testdata::SplitEveryTable> split;
        if (threads == 0) split.emplace();
        const std::string err = decodeOn(threads ? threads : 8, bytes);
        EXPECT_EQ(err.rfind("bundle entry 'tollgate': ", 0), 0u) << threads << ": " << err;
        EXPECT_TRUE(Goods::goods.getValue(5)) << threads;
        EXPECT_EQ(HeroData::hero.size(), 1u) << threads;
        EXPECT_FALSE(Goods::goods.getValue(6)) << threads;
        EXPECT_EQ(RoleShow::hash.size(), 0u) << threads;
        EXPECT_EQ(ShopData::hash.size(), 0u) << threads;
    }
}

// On several threads the entries are read while the rest of the stream is inflated. A stream whose
// checksum is wrong is found out only at its end, after every entry came out: it still fails as a damaged
// stream, and no table keeps what was read meanwhile.
TEST(ParallelDecode, AStreamFoundCorruptAtItsEndLeavesNoTableRead) {
    auto bytes = testdata::bundle({
        {"item", R"([{"type": 5}])"},
        {"hero", R"([{"type": 30001, "name": "Ash"}])"},
        {"tollgate", rows(20000,
                          [](int i) {
                              return R"({"id": )" + std::to_string(i) + R"(, "name": "stage )" +
                                     std::to_string(i * 7919) + R"("})";
                          })},
    });
    ASSERT_EQ(decodeOn(8, bytes), "");
    ASSERT_GT(engine::Zlib::inflate(bytes).size(), std::size_t{2} * DataDecompress::kInflateStep);
    bytes.back() ^= 1;  // the Adler-32 trailer
    for (unsigned threads : {1u, 8u}) {
        const std::string err = decodeOn(threads, bytes);
        EXPECT_NE(err.find("not a zlib stream"), std::string::npos) << threads << ": " << err;
        EXPECT_TRUE(Goods::goods.isEmpty()) << threads;
        EXPECT_TRUE(HeroData::hero.isEmpty()) << threads;
    }
}

TEST(Singleton, OneInstanceWhenThreadsAskForItAtOnce) {
    struct Probe {
        Probe() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
    };
    com::singleton::Singleton::remove<Probe>();
    std::vector<std::shared_ptr<Probe>> got(8);
    {
        std::vector<std::jthread> askers;
        for (auto& g : got)
            askers.emplace_back([&g] { g = com::singleton::Singleton::getInstance<Probe>(); });
    }
    for (const auto& g : got) EXPECT_EQ(g, got[0]);
    EXPECT_EQ(com::singleton::Singleton::getInstance<Probe>(), got[0]);
    com::singleton::Singleton::remove<Probe>();
}
