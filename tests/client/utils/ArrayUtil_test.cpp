/*
 * Pins down how the array helpers treat edges such as missing values, null entries, pages past the
 * end and partial ranges, and whether they change their argument or return a new list. It also
 * checks the byte layout of the little-endian stream in both directions and the argument order of
 * a bound function. Several tests carry one array through a chain of calls, so a step there
 * depends on the result of the one before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/com/utils/ArrayUtil.h"
#include "client/com/utils/Delegate.h"
#include "engine/core/Error.h"

using com::utils::ArrayUtil;

namespace {
struct Mail {
    int id;
    std::string title;
};
}  // namespace

TEST(ArrayUtil, PagesCountFromOneAndOverflowToTheWholeList) {
    const std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Page 1 of size 4 takes indexes 0 to 3. Page 3 would take 8 to 11 and is cut to 8 and 9. Page
    // 4 would start at 12, past the ten elements, and yields the whole list instead of an empty
    // one.
    EXPECT_EQ(ArrayUtil::getPageSizeDatas(1, 4, ten), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ArrayUtil::getPageSizeDatas(3, 4, ten), (std::vector<int>{8, 9}));
    EXPECT_EQ(ArrayUtil::getPageSizeDatas(4, 4, ten), ten);
    EXPECT_TRUE(ArrayUtil::getPageSizeDatas(0, 4, ten).empty());
    EXPECT_TRUE(ArrayUtil::getPageSizeDatas(1, 4, std::vector<int>{}).empty());
}

TEST(ArrayUtil, FieldSearchesFindTheLastMatch) {
    auto a = std::make_shared<Mail>(Mail{1, "first"});
    auto b = std::make_shared<Mail>(Mail{2, "other"});
    auto c = std::make_shared<Mail>(Mail{1, "later"});
    // The null entry must be passed over without being read, yet it keeps its place in the count:
    // c is found at index 3.
    std::vector<std::shared_ptr<Mail>> list{a, nullptr, b, c};
    EXPECT_EQ(ArrayUtil::getIndexByField(list, 1, &Mail::id), 3);
    EXPECT_EQ(ArrayUtil::getIndexByField(list, 9, &Mail::id), -1);
    EXPECT_EQ(ArrayUtil::getArrayObjByField(list, 2, &Mail::id), b);
    // Of the two entries with id 1 the later one goes, which leaves a, null and b. The next search
    // for id 1 therefore falls back to a.
    EXPECT_EQ(ArrayUtil::deleteArrayByField(list, 1, &Mail::id), c);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(ArrayUtil::getArrayObjByField(list, 1, &Mail::id), a);
    // Three entries give two ids, because the null one is left out.
    EXPECT_EQ(ArrayUtil::change2Array(list, [](const Mail& m) { return m.id; }), (std::vector<int>{1, 2}));
    EXPECT_FALSE(ArrayUtil::deleteArrayByField(list, 7, &Mail::id));
}

TEST(ArrayUtil, RemovingAddingAndCopying) {
    std::vector<int> v{1, 2, 1, 3, 1};
    ArrayUtil::removeValueFromArray(v, 1);
    EXPECT_EQ(v, (std::vector<int>{2, 3}));
    std::vector<int> w{1, 2, 1, 3};
    // Unlike the call above, this takes out one occurrence per listed value: {1, 2, 1, 3} loses
    // its first 1 and its 3. The array itself changes, and the next lines build on that.
    EXPECT_EQ(ArrayUtil::removeValuesFromArray(w, {1, 3}), (std::vector<int>{2, 1}));
    // The 2 is already there and is not added again; the 5 is new and goes to the end.
    ArrayUtil::addArray(w, 2);
    ArrayUtil::addArray(w, 5);
    EXPECT_EQ(w, (std::vector<int>{2, 1, 5}));
    EXPECT_EQ(ArrayUtil::cloneArray(w, 1), (std::vector<int>{1, 5}));
    // Two elements starting from index 1.
    EXPECT_EQ(ArrayUtil::newArrayByCopy(w, 2, 1), (std::vector<int>{1, 5}));
    std::vector<int> dst{0, 0};
    ArrayUtil::moveArray(dst, w, 0);
    EXPECT_EQ(dst, (std::vector<int>{0, 0}));
    // Reads w from index 0 and writes dst from index 1, so the second 0 is overwritten and dst
    // grows from two to four elements.
    ArrayUtil::copyArray(dst, w, 0, 1);
    EXPECT_EQ(dst, (std::vector<int>{0, 2, 1, 5}));
    // The compared range leaves out index 0, where 0 and 9 differ. Without a range that difference
    // counts.
    EXPECT_TRUE(ArrayUtil::equalArray(dst, std::vector<int>{9, 2, 1, 5}, 3, 1));
    EXPECT_FALSE(ArrayUtil::equalArray(dst, std::vector<int>{9, 2, 1, 5}));
    int seen = 0;
    // The callback is decided by the old values 2, 1 and 5. Judged after the fill, the four 7s
    // would give four calls.
    ArrayUtil::zeroArray(dst, 7, [&](int) { ++seen; });
    EXPECT_EQ(seen, 3);  // the 0 does not count as true
    EXPECT_EQ(dst, (std::vector<int>{7, 7, 7, 7}));
}

TEST(ArrayUtil, TwoAndThreeDimensions) {
    std::vector<std::vector<int>> grid{{1, 0}, {2, 3}};
    int sum = 0;
    ArrayUtil::eachTwoDimensionArray(grid, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);
    ArrayUtil::zeroTwoDimensionArray(grid, -1);
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{-1, -1}, {-1, -1}}));
    std::vector<std::vector<std::vector<int>>> cube{{{1}, {2}}, {{3}}};
    ArrayUtil::zeroThreeDimensionArray(cube);
    EXPECT_EQ(cube[1][0][0], 0);
    auto row = std::make_shared<std::vector<int>>(std::vector<int>{4, 5});
    std::vector<std::shared_ptr<std::vector<int>>> rows{row, nullptr};
    int freed = 0;
    // The null row is skipped, so the callback runs for 4 and 5. The outer pointer is reset, and
    // the test's own pointer shows that the row was zeroed too.
    ArrayUtil::freeTwoDimensionArray(rows, 0, [&](int) { ++freed; });
    EXPECT_EQ(freed, 2);
    EXPECT_FALSE(rows[0]);
    EXPECT_EQ(*row, (std::vector<int>{0, 0}));
    auto made = ArrayUtil::newArray<std::shared_ptr<Mail>>(2);
    ASSERT_TRUE(made[0] && made[1]);
    // Each slot must hold its own object; one shared object would pass the null check above.
    EXPECT_NE(made[0], made[1]);
}

TEST(ArrayUtil, LittleEndianByteArrayReadsAndWritesLowByteFirst) {
    // 0x01020304, -2, 1.0f, 0.5, then "hé" with its two-byte length: all low byte first.
    const std::vector<std::uint8_t> bytes{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0x00, 0x00,
                                          0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0xE0, 0x3F, 0x03, 0x00, 0x68, 0xC3, 0xA9};
    auto b = com::utils::ArrayUtil::newLitteEndianByteArray();
    EXPECT_EQ(b.length(), 0u);
    b.writeU32(0x01020304);
    b.writeI16(-2);
    b.writeF32(1.0f);
    b.writeF64(0.5);
    // The length prefix counts bytes, not characters: 0x68 and the two bytes of the accented
    // letter make 3.
    b.writeUTF("h\xC3\xA9");
    EXPECT_EQ(std::vector<std::uint8_t>(b.span().begin(), b.span().end()), bytes);

    engine::LittleEndianByteArray r(bytes);
    EXPECT_EQ(r.readU32(), 0x01020304u);
    EXPECT_EQ(r.readI16(), -2);
    EXPECT_EQ(r.readF32(), 1.0f);
    EXPECT_EQ(r.readF64(), 0.5);
    EXPECT_EQ(r.readUTF(), "h\xC3\xA9");
    EXPECT_EQ(r.bytesAvailable(), 0u);

    // A string whose length runs past the end, and a double cut short, fail where they start.
    for (const std::vector<std::uint8_t>& cut :
         {std::vector<std::uint8_t>{0x05, 0x00, 0x68}, std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xE0}}) {
        // The first input promises five bytes and holds one; the second has seven of the eight
        // bytes a double needs.
        engine::LittleEndianByteArray c(cut);
        EXPECT_THROW(cut.size() == 3 ? (void)c.readUTF() : (void)c.readF64(), engine::Error);
        // For the string this means that the two length bytes, though already read, are given back
        // when the read fails.
        EXPECT_EQ(c.position(), 0u);
    }
}

TEST(Delegate, BoundArgumentsFollowTheCallersOnes) {
    std::vector<std::pair<int, int>> calls;
    auto f = com::utils::Delegate::createFunction([&](int x, int bound) { calls.emplace_back(x, bound); }, 7);
    f(3);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{3, 7}}));
}
