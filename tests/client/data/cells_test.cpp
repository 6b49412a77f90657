/*
 * Pins down how table cells turn into numbers, text and truth values, and how lists written as
 * {a,b} groups inside a text cell are read. The tests are mostly tables of input and expected
 * result, run through one loop. Group lists are read twice, as text by TableCells and as integers
 * by DigitGroups, and the two readings must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "client/com/data/Cell.h"
#include "client/game/data/DigitGroups.h"
#include "client/game/data/TableCells.h"
#include "engine/core/Error.h"

using com::data::Cell;
using game::data::DigitGroups;
using game::data::TableCells;

TEST(CellConversion, FollowTheRowConvention) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Cell cell;
        std::int32_t i;
        std::uint32_t u;
        double real;  // NaN expected where non-numeric
        std::string text;
        bool b;
    };
    // Integers drop the fraction toward zero and then wrap to 32 bits: -3.9 gives -3, which is
    // 4294967296 - 3 = 4294967293 unsigned, and 4294967297 gives 1. Text must be a number as a
    // whole, so "12abc" is NaN as a real and 0 as an integer, and the infinity of "1e400" also
    // gives integer 0. Text is true when it is not empty, so "0" is true although the number 0 is
    // false.
    const Case cases[] = {
        {Cell(3.9), 3, 3, 3.9, "3.9", true},
        {Cell(-3.9), -3, 4294967293u, -3.9, "-3.9", true},
        {Cell(4294967297.0), 1, 1, 4294967297.0, "4294967297", true},
        {Cell(2147483648.0), -2147483647 - 1, 2147483648u, 2147483648.0, "2147483648", true},
        {Cell(-1), -1, 4294967295u, -1, "-1", true},
        {Cell(0), 0, 0, 0, "0", false},
        {Cell(0.1), 0, 0, 0.1, "0.1", true},
        {Cell("12"), 12, 12, 12, "12", true},
        {Cell("007"), 7, 7, 7, "007", true},
        {Cell("4294967297"), 1, 1, 4294967297.0, "4294967297", true},
        {Cell("123456789012345"), -2045911175, 2249056121u, 123456789012345.0, "123456789012345", true},
        {Cell(" 7 "), 7, 7, 7, " 7 ", true},
        {Cell("0x10"), 16, 16, 16, "0x10", true},
        {Cell("2.5"), 2, 2, 2.5, "2.5", true},
        {Cell(""), 0, 0, 0, "", false},
        {Cell("abc"), 0, 0, nan, "abc", true},
        {Cell("0"), 0, 0, 0, "0", true},
        {Cell("12abc"), 0, 0, nan, "12abc", true},
        {Cell("+5"), 5, 5, 5, "+5", true},
        {Cell("+-5"), 0, 0, nan, "+-5", true},
        {Cell("-.5e1"), -5, 4294967291u, -5, "-.5e1", true},
        {Cell("1e"), 0, 0, nan, "1e", true},
        {Cell("1e400"), 0, 0, std::numeric_limits<double>::infinity(), "1e400", true},
        {Cell("1e-400"), 0, 0, 0, "1e-400", true},
        {Cell(), 0, 0, 0, "", false},
        {Cell(true), 1, 1, 1, "true", true},
        {Cell(false), 0, 0, 0, "false", false},
        {Cell(nan), 0, 0, nan, "NaN", false},
    };
    for (const auto& c : cases) {
        // Adds the cell's text to a failure message, since all cases share the same lines.
        SCOPED_TRACE(c.cell.toText());
        EXPECT_EQ(c.cell.toInt(), c.i);
        EXPECT_EQ(c.cell.toUInt(), c.u);
        // NaN is not equal to itself, so it needs its own check.
        if (std::isnan(c.real))
            EXPECT_TRUE(std::isnan(c.cell.toReal()));
        else
            EXPECT_DOUBLE_EQ(c.cell.toReal(), c.real);
        EXPECT_EQ(c.cell.toText(), c.text);
        EXPECT_EQ(c.cell.toBool(), c.b);
    }
}

TEST(CellConversion, StructuredCellsTakeNoScalarType) {
    // A structured cell raises an error where an absent one quietly gives 0, empty text or false.
    Cell c = Cell::structured();
    EXPECT_THROW(c.toInt(), engine::Error);
    EXPECT_THROW(c.toText(), engine::Error);
    EXPECT_THROW(c.toBool(), engine::Error);
}

TEST(PairList, TakesOnlyGroupsOfDigitsAndCommas) {
    using G = std::vector<std::vector<std::string>>;
    struct Case {
        const char* text;
        G groups;
    };
    // A group counts only if nothing but digits and commas stands between its braces; otherwise it
    // is skipped and the search goes on, so "{1, 2}{3,4}" yields just 3 and 4 because of the
    // blank. "{1,,2}" has two runs, as empty ones are dropped. "{}" is one group without runs,
    // while an empty text or an unclosed brace gives no group.
    const Case cases[] = {
        {"{10001,2}{10001,5}", {{"10001", "2"}, {"10001", "5"}}},
        {"{10001,2} {1a,2}", {{"10001", "2"}}},
        {"{1, 2}{3,4}", {{"3", "4"}}},
        {"{-1,2}", {}},
        {"{}", {{}}},
        {"{1,,2}", {{"1", "2"}}},
        {"x{3}y", {{"3"}}},
        {"{{1,2}", {{"1", "2"}}},
        {"{1,2", {}},
        {"", {}},
        {"{0105,4294967297}{99999999999999999999}", {{"0105", "4294967297"}, {"99999999999999999999"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableCells::pairList(c.text), c.groups) << c.text;
        // The integer form holds the same groups, each run converted as its text is.
        const DigitGroups ints = DigitGroups::parse(c.text);
        // Stops the test on a mismatch, because the loop below uses positions of one list to index
        // the other.
        ASSERT_EQ(ints.size(), c.groups.size()) << c.text;
        std::size_t i = 0;
        for (const auto g : ints) {
            ASSERT_EQ(g.size(), c.groups[i].size()) << c.text;
            for (std::size_t k = 0; k < g.size(); ++k)
                EXPECT_EQ(g[k], TableCells::toInt(c.groups[i][k])) << c.text;
            // Reading one place past the last number gives 0, so a short group acts as if it were
            // filled up with zeros.
            EXPECT_EQ(TableCells::at(ints[i], g.size()), 0);
            ++i;
        }
    }
    EXPECT_EQ(DigitGroups::parse("{0105,4294967297}")[0][1], 1);  // wrapped to 32 bits
}

TEST(PairList, DigitRunsAndCompositeKeys) {
    // Unlike pairList(), this takes digit runs wherever they stand and ignores what surrounds
    // them.
    EXPECT_EQ(TableCells::digitRuns("{30005,3}"), (std::vector<std::string>{"30005", "3"}));
    EXPECT_EQ(TableCells::digitRuns("wake30"), (std::vector<std::string>{"30"}));
    EXPECT_TRUE(TableCells::digitRuns("none").empty());
    // The parts are joined as text without a separator, so 1 and 23 give "123", and so do 12 and
    // 3.
    EXPECT_EQ(TableCells::key({1, 3}), "13");
    EXPECT_EQ(TableCells::key({1, 23}), TableCells::key({12, 3}));  // such keys collide by design
    // A leading zero does not make the number octal.
    EXPECT_EQ(TableCells::toInt("0105"), 105);
}
