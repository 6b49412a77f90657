// The one-pass table reader against the generic AMF3 decoder: the same rows and cells, the same
// fields, the same failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

#include "TestBundle.h"
#include "client/com/data/Data.h"
#include "client/com/data/Fields.h"
#include "client/com/data/RowAssigner.h"
#include "client/com/data/TableRows.h"
#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3TableReader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/core/Error.h"

using com::data::Cell;
using com::data::RowObject;

namespace {

// The rows as the generic decoder gives them: the whole value first, then each member as a cell.
std::vector<RowObject> genericRows(std::span<const std::uint8_t> bytes) {
    // Decoding comes before any row is built, so a failure anywhere in the bytes gives no rows at
    // all, not the rows before it.
    engine::Value table = engine::Amf3Reader::decode(bytes);
    if (!table.isArray()) throw engine::Error("not an array");
    std::vector<RowObject> rows;
    for (const auto& e : table.asArray().dense) {
        if (!e.isObject()) throw engine::Error("row is not an object");
        RowObject row;
        for (const auto& [name, v] : e.asObject().members) {
            switch (v.kind()) {
                case engine::Value::Kind::Undefined:
                case engine::Value::Kind::Null:
                    row.add(name, Cell());
                    break;
                case engine::Value::Kind::Bool:
                    row.add(name, Cell(v.asBool()));
                    break;
                // Integers and doubles become the same kind of cell, so the comparison does not
                // see which of the two encodings a number had.
                case engine::Value::Kind::Int:
                case engine::Value::Kind::Double:
                    row.add(name, Cell(v.asDouble()));
                    break;
                case engine::Value::Kind::String:
                    row.add(name, Cell(v.asString()));
                    break;
                default:
                    // The cell notes that there was a list or an object but not what it held;
                    // nested contents are therefore not compared.
                    row.add(name, Cell::structured());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// NaN is not equal to itself, so two NaN numbers are matched by hand. The isNumber() checks come
// first so that two different texts which both convert to NaN do not pass as the same cell.
bool sameCell(const Cell& a, const Cell& b) {
    if (a.isNumber() && b.isNumber() && std::isnan(a.toReal()) && std::isnan(b.toReal())) return true;
    return a == b;
}

// Both readers fail, or both give the same rows.
void expectSameRows(std::span<const std::uint8_t> bytes, const std::string& what) {
    std::vector<RowObject> generic, onePass;
    bool genericOk = true, onePassOk = true;
    // Used in the failure message alone. The two readers may word an error differently here; what
    // must agree is whether they fail.
    std::string error;
    try {
        generic = genericRows(bytes);
    } catch (const engine::Error& e) {
        genericOk = false;
        error = e.what();
    }
    try {
        onePass = com::data::TableRows::read(engine::ByteArray(bytes.data(), bytes.size()));
    } catch (const engine::Error& e) {
        onePassOk = false;
        error = e.what();
    }
    // An ASSERT leaves this helper but not the calling test, so a mismatch stops the indexing
    // below while the caller goes on to its next input.
    ASSERT_EQ(genericOk, onePassOk) << what << ": " << error;
    // When both readers failed, neither assignment ran and both lists are empty, so nothing is
    // left to compare.
    ASSERT_EQ(generic.size(), onePass.size()) << what;
    for (std::size_t r = 0; r < generic.size(); ++r) {
        ASSERT_EQ(generic[r].cells.size(), onePass[r].cells.size()) << what << " row " << r;
        for (std::size_t c = 0; c < generic[r].cells.size(); ++c) {
            EXPECT_EQ(generic[r].cells[c].first, onePass[r].cells[c].first) << what << " row " << r;
            EXPECT_TRUE(sameCell(generic[r].cells[c].second, onePass[r].cells[c].second))
                << what << " row " << r << " column " << generic[r].cells[c].first;
        }
    }
}

// A row as a reader gives it: names, name ids and cells.
struct ReadRow {
    std::vector<std::string> names;
    std::vector<std::uint32_t> ids;
    std::vector<Cell> cells;
};
// Both members can be filled at once: the rows read before a failure stay beside its error.
struct ReadTable {
    std::vector<ReadRow> rows;
    std::string error;
};

// Adds to the three lists together, so names, ids and cells of a row have the same length and one
// index serves them all.
void take(const engine::Amf3TableReader& r, ReadTable& out) {
    ReadRow row;
    for (const auto& m : r.members()) {
        row.names.emplace_back(m.name);
        row.ids.push_back(m.nameId);
        row.cells.push_back(com::data::RowAssigner::cell(m.cell));
    }
    out.rows.push_back(std::move(row));
}

// Unlike genericRows, keeps what was read before an error, so the split read can be held to
// failing after the same row and not merely to failing.
ReadTable serialRead(std::span<const std::uint8_t> bytes, engine::Amf3Limits limits) {
    ReadTable out;
    try {
        engine::Amf3TableReader r(bytes, limits);
        while (r.next()) take(r, out);
    } catch (const engine::Error& e) {
        out.error = e.what();
    }
    return out;
}

// The table indexed, then read in ranges of `rangeRows` rows, each by a reader of its own.
ReadTable splitRead(std::span<const std::uint8_t> bytes, std::size_t rangeRows, engine::Amf3Limits limits) {
    ReadTable out;
    // Declared outside the try because the reader is still needed after index() throws: the rows
    // indexed up to the failure are read below.
    std::optional<engine::Amf3TableReader> r;
    try {
        r.emplace(bytes, limits);
        r->index();
    } catch (const engine::Error& e) {
        out.error = e.what();
    }
    // The constructor itself threw, so there is no index to read from; the error is already in
    // `out`.
    if (!r) return out;
    for (std::size_t first = 0; first < r->indexedRows(); first += rangeRows) {
        // The end may lie past the last row: five rows in ranges of three give 0 to 3 and 3 to 6.
        // These reads stand outside the try, so index() has to have met the table's error already;
        // one thrown here would leave the function instead of being recorded.
        engine::Amf3TableReader range(*r, first, first + rangeRows);
        while (range.next()) take(range, out);
    }
    return out;
}

// The split read, in ranges of one row and of a few, gives the rows and the error of the serial read.
void expectSplitLikeSerial(std::span<const std::uint8_t> bytes, const std::string& what,
                           engine::Amf3Limits limits = {}) {
    const ReadTable serial = serialRead(bytes, limits);
    // With one row to a range, any reference to an earlier row or its texts reaches back across a
    // range. With three, references inside a range and across its start both occur.
    for (std::size_t rangeRows : {std::size_t{1}, std::size_t{3}}) {
        const ReadTable split = splitRead(bytes, rangeRows, limits);
        ASSERT_EQ(serial.error, split.error) << what;
        ASSERT_EQ(serial.rows.size(), split.rows.size()) << what;
        for (std::size_t r = 0; r < serial.rows.size(); ++r) {
            ASSERT_EQ(serial.rows[r].names, split.rows[r].names) << what << " row " << r;
            // A range that starts in the middle of the table must number the names as a read from
            // the first row does.
            ASSERT_EQ(serial.rows[r].ids, split.rows[r].ids) << what << " row " << r;
            // The equal name lists checked above mean equal cell counts, so the index is valid on
            // both sides.
            for (std::size_t c = 0; c < serial.rows[r].cells.size(); ++c)
                EXPECT_TRUE(sameCell(serial.rows[r].cells[c], split.rows[r].cells[c]))
                    << what << " row " << r;
        }
    }
}

// A new writer for each call, so nothing from an earlier table can reach these bytes.
std::vector<std::uint8_t> encode(const engine::Value& v) {
    return engine::Amf3Writer().encode(v);
}

engine::Value json(const std::string& text) {
    return engine::Json::toValue(engine::Json::parseOrdered(text, "rows"));
}

}  // namespace

TEST(OnePassTableReader, DemoBundleAndDamagedCopiesReadLikeTheGenericDecoder) {
    std::ifstream in(std::filesystem::path(GAME_BINARY_DIR) / "assets/data/data_google_en_2_0_9.dat",
                     std::ios::binary);
    // A file that could not be opened gives an empty vector, which the next line turns into a
    // skip.
    std::vector<std::uint8_t> demo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (demo.empty()) GTEST_SKIP() << "demo bundle not built";
    // The fixed seed makes the same damaged copies in each run, so the variant number in a failure
    // message is enough to find the bytes again.
    std::mt19937 rng(28);
    for (const auto& e : game::data::BundleWriter::split(demo)) {
        expectSameRows(e.data, e.name);
        expectSplitLikeSerial(e.data, e.name);
        for (int v = 0; v < 40; ++v) {
            auto bytes = e.data;
            // An empty entry has nothing to damage, and the remainders below would divide by zero.
            if (bytes.empty()) break;
            // Variants 0, 4, 8 and so on are cut to a shorter length, possibly to nothing. The
            // others have bits flipped, one to three times: variant 1 flips twice, variant 2 three
            // times, variant 3 once.
            if (v % 4 == 0) {
                bytes.resize(rng() % bytes.size());
            } else {
                for (int k = 0; k < 1 + v % 3; ++k) bytes[rng() % bytes.size()] ^= 1u << (rng() % 8);
            }
            // Damage need not make the bytes unreadable. When they still decode, the rows have to
            // match; when they do not, both readers have to fail.
            expectSameRows(bytes, e.name + " variant " + std::to_string(v));
            expectSplitLikeSerial(bytes, e.name + " variant " + std::to_string(v));
        }
    }
}

TEST(OnePassTableReader, ReferencesSealedMembersAndNestedCellsReadLikeTheGenericDecoder) {
    // Sealed members, a dynamic member replacing a sealed one, a repeated sealed name.
    engine::Value sealed = engine::Value::object("", true);
    auto& o = sealed.asObject();
    o.members = {{"id", engine::Value(1)},
                 {"name", engine::Value("a")},
                 {"name", engine::Value("b")},
                 {"id", engine::Value(7)},
                 {"extra", engine::Value(2.5)}};
    // The first three members are sealed, so `name` is there twice among them; the second `id`,
    // with 7, and `extra` are dynamic and come after the sealed values.
    o.sealedCount = 3;
    // A row that is a cell of an earlier row, and a row repeated by reference.
    engine::Value nested = json(R"({"id": 4, "list": [1, {"deep": [2]}], "text": "x"})");
    engine::Value outer = engine::Value::object();
    outer.asObject().set("id", engine::Value(3));
    outer.asObject().set("inner", nested);
    // The order matters: `nested` is first met as a cell of `outer` and then as a row, and
    // `sealed` returns three rows after its first use. In ranges of one row both references lead
    // out of the range that reads them.
    engine::Value table = engine::Value::array({sealed, outer, nested, sealed, json(R"({"id": "9"})")});
    expectSameRows(encode(table), "shared rows");
    expectSplitLikeSerial(encode(table), "shared rows");

    // No case states its expected rows or error. The label goes into the failure message, and the
    // check is that the readers agree with one another.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> crafted = {
        {"row referring to the open table", {0x09, 0x05, 0x01, 0x0A, 0x00, 0x0A, 0x00}},
        {"scalar rows", encode(json(R"([1, "x"])"))},
        {"not a table", encode(json(R"({"id": 1})"))},
        {"dynamic key repeated", {0x09, 0x03, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a',  0x04, 0x01, 0x00,
                                  0x04, 0x02, 0x03, 'b',  0x06, 0x03, 'z',  0x00, 0x04, 0x03, 0x01}},
        {"string reference out of range", {0x09, 0x03, 0x01, 0x0A, 0x0B, 0x01, 0x04, 0x04, 0x01, 0x01}},
        {"claimed rows past the end", {0x09, 0x7F, 0x01, 0x0A, 0x0B, 0x01, 0x01}},
        // Sealed members whose first cell is an object of new traits, read before the row's other names.
        {"sealed cell of new traits", {0x09, 0x03, 0x01, 0x0A, 0x23, 0x01, 0x05, 'i',  'd',  0x05, 'n', 'm',
                                       0x0A, 0x13, 0x01, 0x05, 'x',  'y',  0x04, 0x01, 0x06, 0x03, 'k'}},
    };
    for (const auto& [what, bytes] : crafted) {
        expectSameRows(bytes, what);
        expectSplitLikeSerial(bytes, what);
    }

    engine::Value deep = engine::Value::array();
    // Each turn puts the array inside another one, so the cell ends up 301 arrays deep.
    for (int i = 0; i < 300; ++i) deep = engine::Value::array({deep});
    engine::Value row = engine::Value::object();
    row.asObject().set("deep", deep);
    expectSameRows(engine::Amf3Writer(nullptr, 1000).encode(engine::Value::array({row})), "too deep");
    expectSplitLikeSerial(engine::Amf3Writer(nullptr, 1000).encode(engine::Value::array({row})), "too deep");

    // The limits count over the whole table, so a range far into it fails where the serial read does.
    const auto shared = encode(table);
    struct Limit {
        const char* what;
        engine::Amf3Limits limits;
        const char* error;
    };
    // Each case tightens one limit and leaves the other two wide, so the error can be traced to
    // it: depth comes first in the braces, then values, then bytes.
    for (const auto& [what, limits, error] : {Limit{"values", {256, 14, 1024}, "more than 14 values"},
                                              Limit{"bytes", {256, 1000, 6}, "more than 6 bytes"},
                                              Limit{"depth", {2, 1000, 1024}, "nesting deeper"}}) {
        // Makes sure that the serial read hit the intended limit. Without it, the comparison below
        // would also pass if both reads succeeded or failed for another reason.
        EXPECT_NE(serialRead(shared, limits).error.find(error), std::string::npos) << what;
        expectSplitLikeSerial(shared, std::string("limit of ") + what, limits);
    }
}

TEST(OnePassTableReader, MembersInEveryLengthOfHeaderReadLikeTheGenericDecoder) {
    // Forty keys after forty new texts, so that later rows name most keys by references of two bytes;
    // integers of one to four bytes, texts by references of one and two bytes and inline ones with
    // headers of two bytes, and every scalar kind.
    std::vector<engine::Value> rows;
    // Seventy bytes already need a two-byte header, since 70 * 2 + 1 is 141 and one byte holds up
    // to 127. The number added to it differs from cell to cell, so the text is never a repeat that
    // could be written as a reference.
    const std::string longText(70, 'w');
    for (int i = 0; i < 12; ++i) {
        engine::Value row = engine::Value::object();
        for (int j = 0; j < 40; ++j) {
            const std::string key = "a" + std::to_string(j);
            engine::Value v;
            // The kind moves on by one with each row, so a column does not keep one type: a3 has
            // kind 4 in row 1, a negative integer, and kind 5 in row 2, a double.
            switch ((i + j) % 12) {
                case 0:
                    // At most 39, which fits in one byte. The next three cases pass 127, 16383 and
                    // 2097151 in turn, the largest values of one, two and three bytes.
                    v = engine::Value(j);
                    break;
                case 1:
                    v = engine::Value(1000 + i);
                    break;
                case 2:
                    v = engine::Value(100000 + i);
                    break;
                case 3:
                    v = engine::Value((1 << 27) + i);
                    break;
                case 4:
                    // A negative integer is stored as 29-bit two's complement, so even -5 takes
                    // all four bytes.
                    v = engine::Value(-5 - i);
                    break;
                case 5:
                    v = engine::Value(2.5 + i);
                    break;
                case 6:
                    v = engine::Value(i % 2 == 0);
                    break;
                case 7:
                    v = engine::Value::null();
                    break;
                case 8:
                    v = engine::Value(longText + std::to_string(i * 40 + j));
                    break;
                case 9:
                    v = engine::Value("");
                    break;
                case 10:
                    v = engine::Value();
                    break;
                default:
                    v = engine::Value("v" + std::to_string(j));
                    break;
            }
            // Replaces the value chosen above, so the first row is all new texts and fills the
            // string table in the order a0, v0, a1, v1. Key a32 thus stands at index 64, the first
            // index whose reference takes two bytes.
            if (i == 0) v = engine::Value("v" + std::to_string(j));
            row.asObject().set(key, v);
        }
        rows.push_back(std::move(row));
    }
    const auto bytes = encode(engine::Value::array(rows));
    expectSameRows(bytes, "every header length");
    expectSplitLikeSerial(bytes, "every header length");
    // Cut anywhere in the rows after the first, the bytes fail where the generic decoder fails them.
    for (std::size_t n = bytes.size() / 12; n < bytes.size(); n += 3) {
        // A view of the first n bytes without a copy; `bytes` is not changed while the cuts are
        // read.
        const std::span<const std::uint8_t> cut(bytes.data(), n);
        expectSameRows(cut, "cut at " + std::to_string(n));
        expectSplitLikeSerial(cut, "cut at " + std::to_string(n));
    }
    // The limits met on any member: the same error, after the same rows, serial and split.
    for (std::size_t b = 400; b < 1400; b += 7) {
        const engine::Amf3Limits bytesLimit{256, 1u << 20, b};
        const engine::Amf3Limits valuesLimit{256, b / 2, 1u << 20};
        for (const auto& limits : {bytesLimit, valuesLimit}) {
            std::string generic;
            try {
                engine::Amf3Reader::decode(bytes, nullptr, limits);
            } catch (const engine::Error& e) {
                generic = e.what();
            }
            const ReadTable serial = serialRead(bytes, limits);
            // The one-pass reader has to count as the generic decoder does: if one of them counted
            // a value or a byte more, some limit in the sweep would stop one read and not the
            // other.
            EXPECT_EQ(serial.error.empty(), generic.empty()) << b;
            // The wording is compared from "more than" on, as the text before it may differ
            // between the readers. If the generic error has no such part, it is enough that both
            // failed.
            const auto limit = generic.find("more than");
            if (limit != std::string::npos) {
                EXPECT_NE(serial.error.find(generic.substr(limit)), std::string::npos)
                    << b << ": " << serial.error << " against " << generic;
            }
            expectSplitLikeSerial(bytes, "limit " + std::to_string(b), limits);
        }
    }
}

namespace {
struct Probe : com::data::Data {
    COM_DATA_RECORD(Probe)
public:
    std::uint32_t count = 0;
    double rate = 0;
    std::string text;
    bool flag = false;
};
COM_DATA_FIELDS(Probe, com::data::Data, count, rate, text, flag)

// The first row onto a Probe through FieldTable::assign of the generic rows' cells and through the read
// plan: the same fields, or the same error.
void expectSameAssignment(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    // Both start from the same defaults, so a difference at the end comes from the assignment
    // alone.
    Probe generic, onePass;
    std::string genericError, onePassError;
    try {
        // at(0) throws std::out_of_range for a table without rows, which the catch below does not
        // take, so callers must pass at least one row.
        com::data::Data::assignRow(generic, genericRows(bytes).at(0));
    } catch (const engine::Error& e) {
        genericError = e.what();
    }
    try {
        engine::Amf3TableReader reader(bytes);
        // The one-pass reader must be moved onto its first row before the assigner can use its
        // members.
        ASSERT_TRUE(reader.next());
        com::data::RowAssigner(Probe::table()).assign(onePass, reader);
    } catch (const engine::Error& e) {
        onePassError = e.what();
    }
    // Here the whole message has to be the same, unlike in expectSameRows, which accepts any two
    // errors.
    EXPECT_EQ(genericError, onePassError) << what;
    // Compared after a failure too: both ways must have set the same fields before they stopped.
    EXPECT_EQ(generic.toString(), onePass.toString()) << what;
}
}  // namespace

TEST(OnePassTableReader, CellsGoIntoFieldsLikeTheGenericRows) {
    // The rows mix kinds and types on purpose, such as text for a number or 4294967297 for a
    // 32-bit count. The last one names a column that Probe does not have.
    const char* rows[] = {
        R"([{"id": "12", "name": 5, "count": -1, "rate": "0x10", "text": true, "flag": "abc"}])",
        R"([{"id": 1.9, "name": null, "count": 4294967297, "rate": 2, "text": 0.1, "flag": 0}])",
        R"([{"id": "x", "count": " 7 ", "rate": "", "text": "plain", "flag": 2.5}])",
        R"([{"id": 3, "flag": true, "text": null, "rate": false}])",
        R"([{"id": [1]}])",
        R"([{"text": {"a": 1}}])",
        R"([{"id": 1, "bogus": 1}])",
    };
    for (const char* text : rows) {
        // The JSON text doubles as the label, so a failure shows the row that caused it.
        expectSameAssignment(encode(json(text)), text);
    }
}

// Every kind of cell into every type of field, one cell per row: the read plan's direct paths and its
// conversions give what FieldTable::assign gives the generic rows' cells, and fail with the same message.
TEST(OnePassTableReader, EveryCellKindGoesIntoEveryFieldTypeLikeTheGenericRows) {
    const double inf = std::numeric_limits<double>::infinity();
    // The numbers sit around the edges of the 32-bit types: 2147483648 is one past the largest
    // signed value, and 4294967297 is 2^32 + 1, which wraps to 1 but would saturate to the
    // maximum. The texts ask the same of parsing, with spaces, signs, hexadecimal, exponents and
    // words that are no number.
    const std::vector<engine::Value> cells = {
        engine::Value(),
        engine::Value::null(),
        engine::Value(true),
        engine::Value(false),
        engine::Value(0),
        engine::Value(-1),
        engine::Value(2147483647),
        engine::Value(-0.0),
        engine::Value(1.9),
        engine::Value(-1.9),
        engine::Value(-0.5),
        engine::Value(2147483648.0),
        engine::Value(-2147483649.0),
        engine::Value(4294967297.0),
        engine::Value(-4294967297.5),
        engine::Value(1e300),
        engine::Value(std::numeric_limits<double>::quiet_NaN()),
        engine::Value(inf),
        engine::Value(-inf),
        engine::Value("12"),
        engine::Value(" 7 "),
        engine::Value(""),
        engine::Value("0x10"),
        engine::Value("0xZ"),
        engine::Value("-3.75"),
        engine::Value("1e3"),
        engine::Value("+5"),
        engine::Value("+-5"),
        engine::Value("4294967297"),
        engine::Value("1e999"),
        engine::Value("inf"),
        engine::Value("abc"),
        engine::Value("false"),
        engine::Value("a text longer than any small-string buffer holds"),
        engine::Value::array({engine::Value(1)}),
        json(R"({"a": 1})"),
    };
    // Five fields by 36 cells make 180 tables of one row, so a cell that fails does not hide the
    // result of the next.
    for (const char* field : {"id", "count", "rate", "text", "flag"}) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            engine::Value row = engine::Value::object();
            row.asObject().set(field, cells[i]);
            // A second column after the first, so that a failure stops the row where the generic one stops.
            row.asObject().set("name", engine::Value("after"));
            // The number in the label is the index in `cells`: "rate cell 4" is the integer 0 put
            // into rate.
            expectSameAssignment(encode(engine::Value::array({row})),
                                 std::string(field) + " cell " + std::to_string(i));
        }
    }
}
