/*
 * Checks the text helpers on the inputs where they differ from what a reader might expect: which
 * characters count as blank, how wide text is measured, how broken UTF-8 and UTF-16 are treated,
 * and how prices are shortened. The recognisers are run side by side over one table, because they
 * disagree on several of its texts. The calls are independent, except that the UTF-16 text is
 * encoded once and then decoded back.
 */
#include <gtest/gtest.h>

#include "client/com/utils/StringUtil.h"

using com::utils::StringUtil;

TEST(StringUtil, TrimsTheFiveWhiteSpaceCharacters) {
    EXPECT_EQ(StringUtil::trim(" \t\r\n\fname \n"), "name");
    EXPECT_EQ(StringUtil::trim("   "), "");
    EXPECT_EQ(StringUtil::ltrim("  a b "), "a b ");
    EXPECT_EQ(StringUtil::rtrim("  a b "), "  a b");
    EXPECT_TRUE(StringUtil::isWhitespace("\f"));
    // Asks about a single character, so two spaces are not one.
    EXPECT_FALSE(StringUtil::isWhitespace("  "));
    // The vertical tab is outside the set, although the C library's isspace accepts it.
    EXPECT_FALSE(StringUtil::isWhitespace("\v"));
}

TEST(StringUtil, DisplayWidthCountsDoubleWidthUnitsAsOne) {
    EXPECT_EQ(StringUtil::charCount("abcd"), 2);
    // A narrow character counts half and the sum is rounded up: five of them make 2.5, so 3. In
    // the next line two wide ones and one narrow also make 2.5.
    EXPECT_EQ(StringUtil::charCount("abcde"), 3);
    EXPECT_EQ(StringUtil::charCount("\u0391\u4e2da"), 3);
    // The limit is a width: a and b use 1, the wide character the other 1, and nothing is left for
    // c.
    EXPECT_EQ(StringUtil::getChar("ab\u4e2dcd", 2), "ab\u4e2d");
    EXPECT_EQ(StringUtil::getChar("abc", 9), "abc");
    EXPECT_FALSE(StringUtil::isDoubleChar(""));
    EXPECT_FALSE(StringUtil::isDoubleChar("a\u4e2d"));
    // Blanks around the text are ignored, but a narrow letter within it, as in the line above, is
    // not.
    EXPECT_TRUE(StringUtil::isDoubleChar(" \u4e2d\u6587 "));
    EXPECT_TRUE(StringUtil::hasChineseChar("a\u4e2d"));
    EXPECT_TRUE(StringUtil::isChinese("\u4e2d\u6587"));
    EXPECT_FALSE(StringUtil::isChinese("\u00e9"));
}

TEST(StringUtil, Utf16To8IsValidUtf8OutsideTheBasicPlane) {
    // One, two, three and four bytes per character. The last one is a surrogate pair in UTF-16 and
    // must be joined before encoding, not encoded as two halves.
    const std::u16string text = u"a\u00e9\u4e2d\U0001F600";
    const std::string utf8 = StringUtil::utf16to8(text);
    EXPECT_EQ(utf8, "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80");
    EXPECT_EQ(StringUtil::utf8to16(utf8), text);
    // NUL as two bytes; a lone surrogate becomes the replacement character.
    EXPECT_EQ(StringUtil::utf16to8(std::u16string(1, u'\0')), "\xc0\x80");
    EXPECT_EQ(StringUtil::utf8to16("\xc0\x80"), std::u16string(1, u'\0'));
    EXPECT_EQ(StringUtil::utf16to8(std::u16string(1, static_cast<char16_t>(0xD83D))), "\xef\xbf\xbd");
    // Stray bytes are dropped.
    EXPECT_EQ(StringUtil::utf8to16("a\x80\xff"
                                   "b"),
              u"ab");
    // The two input bytes are taken as two Latin-1 characters, and each becomes two bytes of
    // UTF-8.
    EXPECT_EQ(StringUtil::encodeCharset("\xc3\xa9", "iso-8859-1"), "\xc3\x83\xc2\xa9");
}

TEST(StringUtil, PricesInTenThousandsCutTheirDigit) {
    struct Case {
        std::int64_t price;
        bool addW;
        const char* text;
    };
    // The digit is cut, not rounded: 99999 gives 9.9, not 10. A zero digit is left out, so 10999
    // gives "1 W". The two prices above 1000 W lose their digit: 98765432 is 9876.5 and shows as
    // 9876.
    for (auto c : {Case{9999, true, "9999"}, Case{10000, true, "1 W"}, Case{10999, true, "1 W"},
                   Case{12345, true, "1.2 W"}, Case{99999, true, "9.9 W"}, Case{10000000, true, "1000 W"},
                   Case{10001000, true, "1000 W"}, Case{98765432, true, "9876 W"}, Case{15000, false, "1.5"}})
        EXPECT_EQ(StringUtil::changePrice(c.price, c.addW), c.text) << c.price;
    EXPECT_EQ(StringUtil::replaceNumber("7654321"), "7,654,321");
    EXPECT_EQ(StringUtil::replaceNumber("123"), "123");
    EXPECT_EQ(StringUtil::replaceNumber("123456"), "123,456");
}

TEST(StringUtil, EditingOperations) {
    EXPECT_EQ(StringUtil::replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(StringUtil::remove("a-b-c", "-"), "abc");
    EXPECT_EQ(StringUtil::addAt("abc", "X", 99), "abcX");
    EXPECT_EQ(StringUtil::replaceAt("abcdef", "X", -3, 2), "Xcdef");
    EXPECT_EQ(StringUtil::removeAt("abcdef", 1, 99), "a");
    EXPECT_EQ(StringUtil::fixNewlines("a\r\nb\r\n"), "a\nb\n");
    // Values fill the tags from left to right; the third tag has no value and stays.
    EXPECT_EQ(StringUtil::replceTag("* of * (*)", "*", {"1", "2"}), "1 of 2 (*)");
    EXPECT_EQ(StringUtil::concatStr(", ", {"a", "b"}), "a, b");
    EXPECT_EQ(StringUtil::fontColor("hi", "#ff0000"), "<font color='#ff0000'>hi</font>");
    EXPECT_TRUE(StringUtil::equalsIgnoreCase("AbC", "aBc"));
}

TEST(StringUtil, Recognisers) {
    struct Case {
        const char* text;
        bool number, isDouble, integer, english;
    };
    // isNumber is the lenient one: it takes an empty text, an exponent and a bare trailing point,
    // which isDouble turns down. Blanks around a number do not matter to either.
    for (auto c : {Case{" 12 ", true, true, true, false}, Case{"-1.5", true, true, false, false},
                   Case{"", true, false, false, false}, Case{"1e3", true, false, false, false},
                   Case{"abc", false, false, false, true}, Case{"1.", true, false, false, false}}) {
        EXPECT_EQ(StringUtil::isNumber(c.text), c.number) << c.text;
        EXPECT_EQ(StringUtil::isDouble(c.text), c.isDouble) << c.text;
        EXPECT_EQ(StringUtil::isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(StringUtil::isEnglish(c.text), c.english) << c.text;
    }
    EXPECT_TRUE(StringUtil::isEmail("name.x@mail.example.com"));
    EXPECT_FALSE(StringUtil::isEmail("name@localhost"));
    // Blanks around the address and the case of its letters are ignored.
    EXPECT_TRUE(StringUtil::isURL(" HTTP://Example.com/a?b=1 "));
    EXPECT_FALSE(StringUtil::isURL("http://example.com/<x>"));
    EXPECT_TRUE(StringUtil::hasAccountChar("player_01"));
    EXPECT_FALSE(StringUtil::hasAccountChar("_player"));
    EXPECT_FALSE(StringUtil::hasAccountChar("a0123456789abcdef"));  // 16 after the first
    // The argument limits the characters after the first. Sixteen follow the a, which is too many
    // for the default and just enough here.
    EXPECT_TRUE(StringUtil::hasAccountChar("a0123456789abcdef", 16));
}
