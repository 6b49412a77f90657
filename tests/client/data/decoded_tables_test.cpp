// The tables the demo bundle and a grown one decode to, against digests of their dump taken from a
// decoder known to be right: any change in what a table holds shows here. A deliberate change of the
// demo tables or of what the tables keep takes the new digests and sizes the failures print.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BundleGrower.h"
#include "TableDump.h"
#include "TestBundle.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Md5.h"
#include "engine/core/Arena.h"

TEST(DecodedTables, MatchTheReferenceDumpOnOneThreadAndOnSeveral) {
    const auto demo = testdata::demoBundle();
    if (demo.empty()) GTEST_SKIP() << "demo bundle not built";
    struct Case {
        int megabytes;  // 0: the demo bundle as it is
        const char* digest;
        std::size_t dumpBytes;
    };
    for (const Case c : {Case{0, "5aaeb4c0272132b728fc2e19b0f65391", 1042216},
                         Case{1, "83fbb677ede36089fd997ca287a97aa6", 1767961}}) {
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

// The rows of the decoded tables, read whole or in ranges, leave no memory behind once the tables are
// reset: no row holds the memory of its own rows.
TEST(DecodedTables, LeaveNoRowMemoryOnceReset) {
    const auto demo = testdata::demoBundle();
    if (demo.empty()) GTEST_SKIP() << "demo bundle not built";
    for (const auto& [threads, split] : {std::pair{1u, false}, std::pair{8u, true}}) {
        std::optional<testdata::SplitEveryTable> ranges;
        if (split) ranges.emplace(16);
        auto reader = testdata::freshReader();
        const std::size_t before = engine::Arena::live();
        reader->threads = threads;
        reader->decompress(engine::ByteArray(demo));
        EXPECT_GT(engine::Arena::live(), before);
        game::data::DataDecompress::resetTables();
        EXPECT_EQ(engine::Arena::live(), before) << threads << " threads" << (split ? ", split" : "");
    }
}
