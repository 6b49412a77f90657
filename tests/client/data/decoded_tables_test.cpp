// The tables the demo bundle and a grown one decode to, against digests of their dump taken from a
// decoder known to be right: any change in what a table holds shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TableDump.h"
#include "TestBundle.h"
#include "client/game/data/BundleGrower.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Md5.h"

namespace {

std::vector<std::uint8_t> demoBundle() {
    std::filesystem::path p = std::filesystem::path(GAME_BINARY_DIR) / "assets/data/data_google_en_2_0_9.dat";
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(DecodedTables, MatchTheReferenceDumpOnOneThreadAndOnSeveral) {
    const auto demo = demoBundle();
    if (demo.empty()) GTEST_SKIP() << "demo bundle not built";
    struct Case {
        int megabytes;  // 0: the demo bundle as it is
        const char* digest;
        std::size_t dumpBytes;
    };
    for (const Case c : {Case{0, "bf0c57db64ed8167559cc6c0b613e6f6", 997640},
                         Case{1, "4e2c4beeed0ac3f0b725d7ff9b6bd1f4", 1723385}}) {
        const auto bytes = c.megabytes ? game::data::BundleGrower::grow(demo, c.megabytes) : demo;
        // One thread, several, and several with every table read in ranges of rows.
        for (const auto& [threads, split] :
             {std::pair{1u, false}, std::pair{8u, false}, std::pair{8u, true}}) {
            std::optional<testdata::SplitEveryTable> ranges;
            if (split) ranges.emplace(16);
            auto reader = testdata::freshReader();
            reader->threads = threads;
            reader->decompress(engine::ByteArray(bytes));
            const std::string dump = testdata::allTables();
            const std::string what = std::to_string(c.megabytes) + " MB on " + std::to_string(threads) +
                                     " threads" + (split ? ", split" : "");
            EXPECT_EQ(dump.size(), c.dumpBytes) << what;
            EXPECT_EQ(engine::Md5::hex(dump), c.digest) << what;
        }
    }
}
