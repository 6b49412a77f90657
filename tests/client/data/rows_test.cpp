/*
 * Encodes small JSON tables as AMF3, loads them into a HashMap with initData, and checks the
 * fields, replacements and errors that come out. The copy tests skip the encoding and set up rows
 * by hand, to show which way fields may go between a wide type and a narrow one. The memory tests
 * compare engine::Arena::live() with a count taken before any row was made, so they measure a
 * difference and not a total.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/data/RowMemory.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Json.h"
#include "engine/core/Arena.h"
#include "engine/core/Error.h"

namespace {

class SampleRow : public com::data::Data {
    COM_DATA_RECORD(SampleRow)
public:
    std::int32_t level = 0;
    std::uint32_t count = 0;
    // NaN can be told apart from the 0 that an empty text cell gives, so a test can see whether
    // the column was missing or converted.
    double rate = std::numeric_limits<double>::quiet_NaN();
    std::string label;
    bool open = false;
    std::vector<int> list{1, 2};  // not a column: clone keeps the constructor's value
};
COM_DATA_FIELDS(SampleRow, com::data::Data, level, count, rate, label, open)

class Narrow : public com::data::Record {
    // With void as its base it has no id or name. Both its fields exist in SampleRow but not the
    // reverse, so copying works in one direction and throws in the other.
    COM_DATA_RECORD(Narrow)
public:
    std::int32_t level = 0;
    bool open = false;
};
COM_DATA_FIELDS(Narrow, void, level, open)

// Counts the objects alive.
struct Counted {
    // A plain int is enough here: the one thread that ends records is joined before the count is
    // read again.
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) = delete;
    ~Counted() { --alive; }
    std::string text = "a text longer than any small-string buffer holds";
};

// JSON that is no list of objects is encoded as well, so such a table fails in initData and not
// here.
engine::ByteArray table(const char* json) {
    return engine::ByteArray(
        engine::Amf3Writer::encode(engine::Json::toValue(engine::Json::parseOrdered(json, "t")), nullptr));
}

}  // namespace

TEST(InitData, ConvertsCellsAndLaterRowsReplaceEarlierOnes) {
    com::singleton::HashMap<std::int32_t, std::shared_ptr<SampleRow>> hash;
    com::data::Data::initData<SampleRow>(table(R"([
        {"id": 1, "name": "one", "level": 2.7, "count": -1, "rate": "x", "label": 5, "open": 0},
        {"id": 2, "level": "9", "rate": "", "label": null, "open": "no"},
        {"id": 1, "name": "again", "open": 3}])"),
                                         hash);
    ASSERT_EQ(hash.size(), 2u);
    auto one = hash.getValue(1);
    EXPECT_EQ(one->name, "again");
    EXPECT_TRUE(one->open);
    EXPECT_EQ(one->level, 0);  // a fresh row: the replaced row's cells are gone
    auto two = hash.getValue(2);
    // The text "9" becomes 9, empty text becomes 0 in place of the NaN default, "no" is true
    // because it is not empty, and null gives an empty label.
    EXPECT_EQ(two->level, 9);
    EXPECT_DOUBLE_EQ(two->rate, 0);
    EXPECT_TRUE(two->open);
    EXPECT_EQ(two->label, "");
    // Id 1 is stored again after id 2, yet its key still comes first.
    EXPECT_EQ(hash.keys(), (std::vector<std::int32_t>{1, 2}));
}

TEST(InitData, KeepsDefaultsOfColumnsThatAreMissing) {
    com::singleton::HashMap<std::int32_t, std::shared_ptr<SampleRow>> hash;
    com::data::Data::initData<SampleRow>(table(R"([{"id": 4}])"), hash);
    auto r = hash.getValue(4);
    EXPECT_TRUE(std::isnan(r->rate));
    EXPECT_EQ(r->count, 0u);
    EXPECT_EQ(r->name, "");
}

TEST(InitData, UndeclaredColumnAndNonArrayFail) {
    com::singleton::HashMap<std::int32_t, std::shared_ptr<SampleRow>> hash;
    try {
        com::data::Data::initData<SampleRow>(table(R"([{"id": 1, "bogus": 2}])"), hash);
        // Reached when initData did not throw; FAIL() leaves the test at once.
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("'bogus'"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("SampleRow"), std::string::npos);
    }
    // The other refusals: an object in place of the list, rows that are plain numbers, and a list
    // in a scalar column.
    EXPECT_THROW(com::data::Data::initData<SampleRow>(table(R"({"id": 1})"), hash), engine::Error);
    EXPECT_THROW(com::data::Data::initData<SampleRow>(table(R"([1, 2])"), hash), engine::Error);
    EXPECT_THROW(com::data::Data::initData<SampleRow>(table(R"([{"id": [1]}])"), hash), engine::Error);
}

TEST(RowCopy, CloneCopiesScalarsAndKeepsConstructorLists) {
    SampleRow r;
    r.id = 3;
    r.name = "n";
    r.level = 4;
    r.rate = 1.5;
    r.label = "l";
    r.open = true;
    // Differs from the constructor's {1, 2}, so a clone that copied the list would show it.
    r.list = {9, 9, 9};
    auto c = r.cloneAs<SampleRow>();
    EXPECT_EQ(c->id, 3);
    EXPECT_EQ(c->name, "n");
    EXPECT_EQ(c->level, 4);
    EXPECT_DOUBLE_EQ(c->rate, 1.5);
    EXPECT_TRUE(c->open);
    EXPECT_EQ(c->list, (std::vector<int>{1, 2}));
}

TEST(RowCopy, CopyNeedsEveryFieldOnTheTarget) {
    SampleRow target;
    Narrow n;
    n.level = 7;
    n.open = true;
    target.copy(n);
    EXPECT_EQ(target.level, 7);
    EXPECT_TRUE(target.open);
    target.copy(nullptr);  // a null source copies nothing
    EXPECT_EQ(target.level, 7);
    SampleRow wide;
    Narrow small;
    // The target comes first: Narrow has no place for count, rate, label, id or name, so the copy
    // throws.
    EXPECT_THROW(com::data::Data::copyFields(small, wide), engine::Error);
}

TEST(RowCopy, ReadObjectConvertsByTargetTypeAndCopiesZero) {
    SampleRow src;
    src.level = 0;
    src.open = false;
    Narrow target;
    target.level = 5;
    // Narrow lacks most of SampleRow's fields: the target must have all of them.
    EXPECT_THROW(com::data::Data::readObject(target, src), engine::Error);
    Narrow from;
    from.level = 0;
    from.open = true;
    SampleRow to;
    // Starts at 8, so the 0 read below shows that a zero in the source is copied and not taken for
    // a missing value.
    to.level = 8;
    com::data::Data::readObject(to, from);
    EXPECT_EQ(to.level, 0);
    EXPECT_TRUE(to.open);
}

// The rows of one read share memory that goes with the last of them: a row kept after its table is gone
// stays whole, and reading a table again over its rows does not pile up memory.
TEST(RowMemory, RowsOutliveTheirTableAndTheirMemoryGoesWithTheLastOfThem) {
    const char* rows = R"([
        {"id": 1, "label": "a label longer than any small-string buffer holds"},
        {"id": 2, "label": "another label longer than any small-string buffer"},
        {"id": 1, "label": "the row that replaces the first one of its key"}])";
    const std::size_t before = engine::Arena::live();
    std::shared_ptr<SampleRow> kept;
    {
        com::singleton::HashMap<std::int32_t, std::shared_ptr<SampleRow>> hash;
        com::data::Data::initData<SampleRow>(table(rows), hash);
        // Three rows were made, one of them already replaced, and they add a single arena.
        EXPECT_EQ(engine::Arena::live(), before + 1);
        kept = hash.getValue(2);
    }
    // The table is gone, but the one row still held keeps the whole arena.
    EXPECT_EQ(engine::Arena::live(), before + 1);
    EXPECT_EQ(kept->label, "another label longer than any small-string buffer");
    kept->label += " and more";
    EXPECT_EQ(kept->id, 2);
    kept.reset();
    EXPECT_EQ(engine::Arena::live(), before);

    com::singleton::HashMap<std::int32_t, std::shared_ptr<SampleRow>> hash;
    for (int read = 0; read < 5; ++read) {
        // Both keys are replaced on a second read, which drops the last rows of the read before
        // and with them its arena. The count stays at one more than before instead of growing to
        // five.
        com::data::Data::initData<SampleRow>(table(rows), hash);
        EXPECT_EQ(engine::Arena::live(), before + 1) << "read " << read;
    }
    EXPECT_EQ(hash.getValue(1)->label, "the row that replaces the first one of its key");
}

// Rows outlive the memory they were made in; their destructors and the memory wait for the last of them,
// which may go on another thread.
TEST(RowMemory, RowsOutliveItAndGoTogetherWithTheLastOfThem) {
    const std::size_t before = engine::Arena::live();
    std::vector<std::shared_ptr<Counted>> rows;
    {
        com::data::RowMemory memory(64);  // far less than the rows take: they spill into later blocks
        for (int i = 0; i < 1000; ++i) rows.push_back(memory.make<Counted>());
        EXPECT_EQ(engine::Arena::live(), before + 1);
    }
    EXPECT_EQ(engine::Arena::live(), before + 1);
    ASSERT_EQ(Counted::alive, 1000);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->text += std::to_string(i);
    EXPECT_EQ(rows[999]->text, "a text longer than any small-string buffer holds999");
    EXPECT_EQ(rows[0].use_count(), 1000);  // one count for them all

    std::shared_ptr<Counted> last = rows[500];
    // Drops 1000 of the 1001 handles; the one in `last` must keep all 1000 objects, not just its
    // own.
    rows.clear();
    EXPECT_EQ(Counted::alive, 1000);
    EXPECT_EQ(engine::Arena::live(), before + 1);
    // The lambda resets the caller's handle itself, so the destructors run on that thread, and
    // join() makes the counts below safe to read.
    std::thread([&last] { last.reset(); }).join();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(engine::Arena::live(), before);
}
