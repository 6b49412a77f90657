// A large table read in ranges on several threads against the same table read in one pass: the same
// records committed in the same order, and the same failure after the same records.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestBundle.h"
#include "client/com/data/Data.h"
#include "client/com/data/Fields.h"
#include "client/com/data/TableRows.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/core/Arena.h"
#include "engine/core/Error.h"
#include "engine/core/TaskGraph.h"

namespace {

struct Stage : com::data::Data {
    COM_DATA_RECORD(Stage)
public:
    std::uint32_t count = 0;
    double rate = 0;
    std::string text;
    bool flag = false;
};
COM_DATA_FIELDS(Stage, com::data::Data, count, rate, text, flag)

// A record that counts the records alive, made and ended on any thread.
struct Counted : com::data::Data {
    COM_DATA_RECORD(Counted)
public:
    static inline std::atomic<int> alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) = delete;
    ~Counted() override { --alive; }
    std::string text;
};
COM_DATA_FIELDS(Counted, com::data::Data, text)

// 60000 rows: texts that repeat (string references), two shapes of sealed traits (traits
// references), rows that are earlier rows or cells of earlier rows again (object references), reaching
// back across any range. `change(i, row)` may alter row i.
template <class Change>
std::vector<std::uint8_t> bigTable(Change change) {
    std::vector<engine::Value> rows;
    engine::Value nested = engine::Value::object();
    for (int i = 0; i < 60000; ++i) {
        engine::Value row = engine::Value::object("", i % 3 == 0);
        auto& o = row.asObject();
        o.members = {{"id", engine::Value(i)},
                     {"name", engine::Value("stage " + std::to_string(i % 500))},
                     {"count", engine::Value(i * 7)}};
        if (i % 3 == 0) o.sealedCount = 3;
        o.set("text", engine::Value(std::string(i % 11 + 1, static_cast<char>('a' + i % 26))));
        if (i % 2) o.set("rate", engine::Value(i / 8.0));
        if (i % 5 == 0) o.set("flag", engine::Value(true));
        if (i % 997 == 1) nested = row;
        if (i % 101 == 50) {
            // A cell holding an earlier row.
            engine::Value holder = engine::Value::object();
            holder.asObject().set("id", engine::Value(i));
            holder.asObject().set("skipped", nested);
            row = holder;
        }
        change(i, row);
        rows.push_back(row);
        if (i % 1500 == 1499) rows.push_back(nested);  // an earlier row again, by reference
    }
    return engine::Amf3Writer().encode(engine::Value::array(std::move(rows)));
}

struct Outcome {
    std::vector<std::string> committed;
    std::string error;
};

// The table through forEachSplit on `threads` threads, in a task of a run. With `meet`, the first row
// made waits until a row of a later range was made, which happens only when ranges run at once.
Outcome readSplit(const std::vector<std::uint8_t>& bytes, unsigned threads, bool meet = false) {
    Outcome out;
    std::map<std::int32_t, std::shared_ptr<Stage>> byId;
    engine::ByteArray data(bytes);
    std::mutex m;
    std::condition_variable cv;
    bool lateRowMade = false, waited = false, metInTime = true;
    const testdata::SplitEveryTable split(64);
    engine::TaskGraph g;
    g.add(1);
    try {
        g.run(threads, [&](std::size_t, unsigned) {
            std::thread::id committer;  // all commits on one thread
            com::data::TableRows::forEachSplit(
                data, Stage::table(), {"skipped"},
                [&](const com::data::TableRows::Row& cells) {
                    auto row = std::make_shared<Stage>();
                    cells.assign(*row);
                    if (row->text == "refuse")
                        throw engine::Error("row " + std::to_string(row->id) + " refused");
                    if (meet) {
                        std::unique_lock lock(m);
                        if (row->id > 40000) lateRowMade = true;
                        cv.notify_all();
                        if (!waited) {
                            waited = true;
                            metInTime =
                                cv.wait_for(lock, std::chrono::seconds(20), [&] { return lateRowMade; });
                        }
                    }
                    return row;
                },
                [&](std::shared_ptr<Stage> row) {
                    if (out.committed.empty()) committer = std::this_thread::get_id();
                    EXPECT_EQ(std::this_thread::get_id(), committer);
                    out.committed.push_back(row->toString());
                    // The record a repeated id replaces comes back, for the reader to let go.
                    auto& last = byId[row->id];
                    std::swap(last, row);
                    return row;
                });
        });
    } catch (const engine::Error& e) {
        out.error = e.what();
    }
    if (meet) {
        EXPECT_TRUE(metInTime) << "the ranges did not run at once";
    }
    return out;
}

}  // namespace

TEST(SplitTableRows, RangesOnSeveralThreadsCommitTheRecordsOfTheSerialRead) {
    const auto bytes = bigTable([](int, engine::Value&) {});
    const Outcome serial = readSplit(bytes, 1);
    ASSERT_EQ(serial.error, "");
    ASSERT_GT(serial.committed.size(), 60000u);
    const Outcome split = readSplit(bytes, 4, true);
    EXPECT_EQ(split.error, "");
    EXPECT_EQ(split.committed, serial.committed);
}

// Failures near the end and the start of the table, in the rows' work and in the bytes: the split read
// commits what the serial read commits and raises its error.
TEST(SplitTableRows, TheFirstFailingRowInFileOrderWins) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error = "";  // a part of the error
    };
    std::vector<Case> cases;
    cases.push_back({"a column that is no field, late", bigTable([](int i, engine::Value& row) {
                         if (i == 25000) row.asObject().set("bogus", engine::Value(1));
                     }),
                     "column 'bogus' is not a field of Stage"});
    cases.push_back({"a refused row before a bad column", bigTable([](int i, engine::Value& row) {
                         if (i == 13) row.asObject().set("text", engine::Value("refuse"));
                         if (i == 29000) row.asObject().set("bogus", engine::Value(1));
                     }),
                     "row 13 refused"});
    auto truncated = bigTable([](int, engine::Value&) {});
    truncated.resize(truncated.size() - 100);
    cases.push_back({"bytes cut short", truncated, "truncated input"});
    auto notObject = bigTable([](int i, engine::Value& row) {
        if (i == 27000) row = engine::Value("row");
    });
    cases.push_back({"a row that is not an object", notObject, "is not an object but string"});
    auto refusedFirst = bigTable([](int i, engine::Value& row) {
        if (i == 20000) row.asObject().set("text", engine::Value("refuse"));
        if (i == 28000) row = engine::Value(2);
    });
    cases.push_back({"a refused row before a bad row", refusedFirst, "row 20000 refused"});
    for (auto& c : cases) {
        const Outcome serial = readSplit(c.bytes, 1);
        const Outcome split = readSplit(c.bytes, 8);
        EXPECT_NE(serial.error.find(c.error), std::string::npos) << c.what << ": " << serial.error;
        EXPECT_EQ(split.error, serial.error) << c.what;
        EXPECT_EQ(split.committed, serial.committed) << c.what;
    }
}

// The records that later rows of their keys replace end, in a read in ranges as in one pass, with the last
// record of their table: none ends while the table is read, and every one goes with the table.
TEST(SplitTableRows, ReplacedRecordsGoWithTheLastOfTheTable) {
    std::vector<engine::Value> rows;
    for (int i = 0; i < 4000; ++i) {
        engine::Value row = engine::Value::object();
        row.asObject().set("id", engine::Value(i % 2000));  // the second half replaces the first
        row.asObject().set("text",
                           engine::Value("a text longer than any small-string buffer " + std::to_string(i)));
        rows.push_back(row);
    }
    engine::ByteArray data(engine::Amf3Writer().encode(engine::Value::array(std::move(rows))));
    const testdata::SplitEveryTable split(64);
    for (unsigned threads : {1u, 4u}) {
        const std::size_t before = engine::Arena::live();
        {
            com::singleton::HashMap<std::int32_t, std::shared_ptr<Counted>> hash;
            engine::TaskGraph g;
            g.add(1);
            g.run(threads, [&](std::size_t, unsigned) { com::data::Data::initData<Counted>(data, hash); });
            EXPECT_EQ(hash.size(), 2000u);
            EXPECT_EQ(hash.getValue(5)->text, "a text longer than any small-string buffer 2005");
            EXPECT_EQ(Counted::alive, 4000) << threads << " threads";
            if (threads > 1) {
                EXPECT_GT(engine::Arena::live(), before + 1);  // a memory for each range
            }
        }
        EXPECT_EQ(Counted::alive, 0) << threads << " threads";
        EXPECT_EQ(engine::Arena::live(), before) << threads << " threads";
    }
}
