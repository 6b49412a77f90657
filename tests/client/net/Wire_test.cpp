/*
 * Pins down how messages and value objects turn into bytes and back, using small test types whose
 * field tables drive writing, reading and access by name. Filled objects go through bytesOf and
 * are compared with literal bytes, and literal streams go through read or deSerialize into fresh
 * objects. Those streams also carry negative counts, trailing bytes and payloads cut short.
 * Further tests cover the limits on writing, and list helpers that a class calls itself after its
 * field table has been handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/com/net/FieldAccess.h"
#include "client/com/net/Message.h"
#include "client/com/net/ValueObject.h"
#include "engine/core/Error.h"
#include "engine/core/Ptr.h"

namespace wire = com::net::wire;
using com::net::FieldAccess;

namespace {

struct Pair final : com::net::ValueObject<Pair> {
    wire::u8 a;
    std::string b;
    // The order in this table is the order on the wire, where a field carries no tag. The quoted
    // names are the ones that describe prints and read errors report.
    static constexpr auto fields = wire::fields(&Pair::a, "a", &Pair::b, "b");
};

// Puts a list of objects inside an object, so that a Sample holding nests exercises two levels of
// counted lists.
struct Nest final : com::net::ValueObject<Nest> {
    wire::i32 id;
    wire::list<engine::Ptr<Pair>> pairs;
    static constexpr auto fields = wire::fields(&Nest::id, "id", &Nest::pairs, "pairs");
};

// Every wire form once.
struct Sample final : com::net::Message<Sample, 12345> {
    wire::u8 small;
    wire::i16 mid;
    wire::i32 big;
    std::string name;
    wire::list<wire::i32> ids;
    wire::list<engine::Ptr<Nest>> nests;
    static constexpr auto fields =
        wire::fields(&Sample::small, "small", &Sample::mid, "mid", &Sample::big, "big", &Sample::name, "name",
                     &Sample::ids, "ids", &Sample::nests, "nests");
};

// With an empty field table the payload has no bytes at all, not even a count.
struct Empty final : com::net::Message<Empty, 1> {
    static constexpr auto fields = wire::fields();
};

std::vector<std::uint8_t> bytesOf(const com::net::IData& d) {
    return d.serialize().data();
}

// Does not check that the whole input was consumed, so a test about leftover bytes has to keep its
// own ByteArray and look at the position.
template <class T>
T read(std::vector<std::uint8_t> bytes) {
    engine::ByteArray in(std::move(bytes));
    T t;
    t.deSerialize(in);
    return t;
}

// Thirteen bytes: 1 for small, 2 for mid, 4 for big, then a 2-byte length for name and a 2-byte
// count for each of the two lists. Other tests patch or extend it, so it must change along with
// the fields of Sample.
const std::vector<std::uint8_t> emptySample = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

TEST(WireForms, WriteLowBitsAndReadByWidth) {
    // Values too wide for their field are cut to the low bits, not refused. 300 is 0x12C, so 0x2C
    // is written and 44 comes back; 40000 is 0x9C40, which a signed 16-bit read turns into 40000 -
    // 65536 = -25536.
    Sample s;
    s.small = 300;
    s.mid = 40000;
    s.big = -2;
    auto bytes = bytesOf(s);
    EXPECT_EQ(bytes[0], 0x2C);
    EXPECT_EQ(bytes[1], 0x9C);
    EXPECT_EQ(bytes[2], 0x40);
    auto back = read<Sample>(bytes);
    EXPECT_EQ(back.small, 44);
    EXPECT_EQ(back.mid, -25536);
    EXPECT_EQ(back.big, -2);

    auto ff = emptySample;
    // The same one bits read as 255 in the unsigned byte and as -1 in the signed 16-bit field.
    ff[0] = 0xFF, ff[1] = 0xFF, ff[2] = 0xFF;
    auto r = read<Sample>(ff);
    EXPECT_EQ(r.small, 255);
    EXPECT_EQ(r.mid, -1);
}

TEST(WireForms, TextsAndNestedListsAreLaidOutInOrder) {
    Sample s;
    s.name = "\xC3\xA9\xC3\xA9";  // two characters of two bytes each
    s.ids = {1, -1};
    auto n = std::make_shared<Nest>();
    n->id = 7;
    auto p1 = std::make_shared<Pair>();
    p1->a = 1;
    p1->b = "x";
    auto p2 = std::make_shared<Pair>();
    p2->a = 2;
    n->pairs = {p1, p2};
    s.nests = {n};
    std::vector<std::uint8_t> want = {0,    0, 0, 0,   0, 0, 0, 0,    4,    0xC3, 0xA9, 0xC3,
                                      0xA9, 0, 2, 0,   0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF,  // ids
                                      0,    1, 0, 0,   0, 7, 0, 2,  // one nest, id 7, two pairs
                                      1,    0, 1, 'x', 2, 0, 0};
    // The text length counts bytes, not characters: 4 for the two characters in name. Pair p2 has
    // no text, yet still writes a zero length after its number.
    EXPECT_EQ(bytesOf(s), want);
    auto back = read<Sample>(want);
    // The nests and pairs read back are new objects, so this holds only if equals compares what
    // the handles point to and not the handles.
    EXPECT_TRUE(FieldAccess::equals(back, s)) << FieldAccess::describe(back);
    EXPECT_EQ(FieldAccess::describe(back),
              "Sample{small: 0, mid: 0, big: 0, name: \"\xC3\xA9\xC3\xA9\", ids: [1, -1], nests: [Nest{id: "
              "7, pairs: "
              "[Pair{a: 1, b: \"x\"}, Pair{a: 2, b: \"\"}]}]}");
}

TEST(WireForms, EmptyMessageHasEmptyPayload) {
    Empty e;
    EXPECT_TRUE(bytesOf(e).empty());
    EXPECT_EQ(e.getCmd(), 1);
    EXPECT_EQ(bytesOf(Sample{}), emptySample);
}

TEST(ReadingRules, NegativeCountGivesEmptyListAndReadsOn) {
    // ids count 0x8000, then the nests count 0: the negative count consumes nothing more.
    std::vector<std::uint8_t> b = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xFF, 0xFF};
    // Both counts are negative here: 0x8000 is -32768 for ids, and 0xFFFF is -1 for nests. Were
    // either read as unsigned, the reader would look for elements past the end and throw.
    auto s = read<Sample>(b);
    EXPECT_TRUE(s.ids.empty());
    EXPECT_TRUE(s.nests.empty());
}

TEST(ReadingRules, TrailingBytesAreIgnored) {
    auto b = emptySample;
    b.insert(b.end(), {1, 2, 3});
    engine::ByteArray in(b);
    Sample s;
    s.deSerialize(in);
    // Reading stops at 13 of the 16 bytes, leaving the position where a following object in the
    // same stream would start.
    EXPECT_EQ(in.position(), emptySample.size());
}

TEST(ReadingRules, ShortPayloadThrowsNamingTheField) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string where;
    };
    // Each stream ends inside the field it names. Six bytes leave 3 for the 4 of big; the text
    // announces 5 bytes and has 1; the last stream ends after the number of a pair, before the
    // length of its text. That error names Pair.b, the innermost field, not Sample.nests.
    for (const auto& c : {Case{{}, "Sample.small"}, Case{{0, 0, 0, 0, 0, 0}, "Sample.big"},
                          Case{{0, 0, 0, 0, 0, 0, 0, 0, 5, 'a'}, "Sample.name"},
                          Case{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 9}, "Pair.b"}}) {
        try {
            read<Sample>(c.bytes);
            ADD_FAILURE() << c.where << ": no error";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(WritingRules, OverlongTextAndListAndEmptyElementAreRefused) {
    Sample s;
    // 65535 is the largest length that two unsigned bytes can hold. Its length prefix is already
    // among the bytes of emptySample, so only the text itself is added.
    s.name.assign(65535, 'a');
    EXPECT_EQ(s.serialize().length(), emptySample.size() + 65535);
    s.name.push_back('a');
    EXPECT_THROW(s.serialize(), engine::Error);

    Sample l;
    l.ids.resize(32767);
    EXPECT_NO_THROW(l.serialize());
    l.ids.resize(32768);  // its count would read back as negative
    EXPECT_THROW(l.serialize(), engine::Error);

    Sample n;
    // Resizing leaves one null handle in the list, and the format has no way to mark an absent
    // object.
    n.nests.resize(1);
    EXPECT_THROW(n.serialize(), engine::Error);
}

TEST(FieldAccessByName, ReadsSetsAndCopies) {
    Sample s;
    EXPECT_EQ(FieldAccess::names(s),
              (std::vector<std::string>{"small", "mid", "big", "name", "ids", "nests"}));
    EXPECT_TRUE(FieldAccess::setNumber(s, "mid", 12));
    EXPECT_TRUE(FieldAccess::setText(s, "name", "n"));
    // A field of another kind and an unknown name are both answered with false, not with an
    // exception.
    EXPECT_FALSE(FieldAccess::setNumber(s, "name", 1));
    EXPECT_FALSE(FieldAccess::setNumber(s, "bogus", 1));
    EXPECT_EQ(FieldAccess::number(s, "mid"), 12);
    EXPECT_EQ(FieldAccess::text(s, "name"), "n");
    EXPECT_EQ(FieldAccess::number(s, "name"), std::nullopt);

    Nest n;
    n.id = 5;
    Sample other;
    other.ids = {3};
    Sample to;
    EXPECT_EQ(FieldAccess::copyByName(other, to), 5);  // numbers, text and the number list; never objects
    EXPECT_EQ(to.ids, other.ids);
    // Nest has id and pairs, and Sample has neither name, so nothing matches.
    EXPECT_EQ(FieldAccess::copyByName(n, to), 0);
}

namespace {

// A class that reads and writes lists the field forms do not have, through the base's helpers.
struct Extra final : com::net::ValueObject<Extra> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&Extra::id, "id");
    std::vector<std::string> names;
    std::vector<std::uint16_t> shorts;
    std::vector<std::uint8_t> bytes;
    std::vector<std::int32_t> ints;
    std::vector<engine::Ptr<Pair>> pairs;

    using ValueObject::serialize;
    // The base writes the table's fields first, so id comes before the lists. Declaring this
    // overload hides the base's other serialize overloads, which is why the using line above is
    // needed.
    void serialize(engine::ByteArray& out) const override {
        ValueObject::serialize(out);
        writeStrings(names, out);
        writeShorts(shorts, out);
        writeBytes(bytes, out);
        writeInts(ints, out);
        writeObjects(pairs, out);
    }
    // Must read in exactly the order serialize writes: nothing in the stream tells one list from
    // the next, so a swapped pair of lines would take one list's bytes for another's.
    void deSerialize(engine::ByteArray& in) override {
        ValueObject::deSerialize(in);
        names = readArrayString(in);
        shorts = readShortArray(in);
        bytes = readByteArray(in);
        ints = readArrayInt(in);
        pairs = readObjectArray<Pair>(in);
    }
};

}  // namespace

TEST(WireHelpers, ListsOfTheBaseHelpersRoundTripAndReadOnFromTheSameStream) {
    Extra e;
    e.id.value = 7;
    e.names = {"", "\xc3\xa9t\xc3\xa9"};
    e.shorts = {0xffff, 1};
    e.bytes = {0, 255};
    e.ints = {-1};
    auto p = std::make_shared<Pair>();
    p->a.value = 9;
    p->b = "x";
    e.pairs = {p};
    const auto bytes = bytesOf(e);
    EXPECT_EQ(bytes,
              (std::vector<std::uint8_t>{0, 0, 0,    7,                                              // id
                                         0, 2, 0,    0,    0,    5,    0xc3, 0xa9, 't', 0xc3, 0xa9,  // names
                                         0, 2, 0xff, 0xff, 0,    1,                                  // shorts
                                         0, 2, 0,    255,                                            // bytes
                                         0, 1, 0xff, 0xff, 0xff, 0xff,                               // ints
                                         0, 1, 9,    0,    1,    'x'}));                             // pairs
    engine::ByteArray in(bytes);
    Extra back;
    back.deSerialize(in);
    EXPECT_EQ(back.names, e.names);
    EXPECT_EQ(back.shorts, e.shorts);  // read unsigned
    EXPECT_EQ(back.bytes, e.bytes);
    EXPECT_EQ(back.ints, e.ints);
    ASSERT_EQ(back.pairs.size(), 1u);
    EXPECT_EQ(back.pairs[0]->b, "x");
    EXPECT_EQ(in.bytesAvailable(), 0u);

    // A negative count is an empty list and reads nothing more; a short stream is an error.
    engine::ByteArray negative(std::vector<std::uint8_t>{0, 0, 0, 1, 0x80, 0, 0xff, 0xff, 0, 0, 0, 0, 0, 0});
    Extra n;
    n.deSerialize(negative);
    EXPECT_TRUE(n.names.empty());
    EXPECT_TRUE(n.shorts.empty());
    EXPECT_EQ(negative.bytesAvailable(), 0u);
    // One name is announced, but only one of the two bytes of its length follows.
    engine::ByteArray shortStream(std::vector<std::uint8_t>{0, 0, 0, 1, 0, 1, 0});
    EXPECT_THROW(Extra().deSerialize(shortStream), engine::Error);
    std::vector<std::string> tooMany(32768);
    engine::ByteArray out;
    EXPECT_THROW(Extra::writeStrings(tooMany, out), engine::Error);
}
