#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextField;
}

namespace com::utils {

// Text helpers. Texts are UTF-8; the width rules count UTF-16 units as the game's texts do (a wide
// character is a unit above U+00FF, a double-width one lies in U+0391..U+FFE5).
class StringUtil {
public:
    StringUtil() = delete;

    static std::string trim(std::string_view text);
    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);
    // Exactly one of space, tab, carriage return, line feed, form feed.
    static bool isWhitespace(std::string_view text);
    static bool equals(std::string_view a, std::string_view b) { return a == b; }
    static bool equalsIgnoreCase(std::string_view a, std::string_view b);
    static bool beginsWith(std::string_view text, std::string_view prefix) {
        return text.starts_with(prefix);
    }
    static bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement);
    static std::string remove(std::string_view text, std::string_view pattern) {
        return replace(text, pattern, "");
    }
    static std::string addAt(std::string_view text, std::string_view value, std::size_t position);
    static std::string replaceAt(std::string_view text, std::string_view value, long beginIndex,
                                 long endIndex);
    static std::string removeAt(std::string_view text, long beginIndex, long endIndex) {
        return replaceAt(text, "", beginIndex, endIndex);
    }
    static std::string fixNewlines(std::string_view text) { return replace(text, "\r\n", "\n"); }
    static std::string concatStr(std::string_view separator, const std::vector<std::string>& parts);
    // Each value replaces the first remaining occurrence of the tag.
    static std::string replceTag(std::string_view text, std::string_view tag,
                                 const std::vector<std::string>& values);
    // "," before every group of three characters from the right (7654321 -> 7,654,321).
    static std::string replaceNumber(std::string_view digits);
    static std::string fontColor(std::string_view text, std::string_view color);

    static bool isNumber(std::string_view text);
    static bool isDouble(std::string_view text);
    static bool isInteger(std::string_view text);
    static bool isEnglish(std::string_view text);
    static bool isChinese(std::string_view text);
    static bool isDoubleChar(std::string_view text);
    static bool hasChineseChar(std::string_view text);
    static bool isEmail(std::string_view text);
    static bool hasAccountChar(std::string_view text, int len = 15);
    static bool isURL(std::string_view text);

    // UTF-16 to UTF-8: 0 as two bytes (C0 80), other BMP units as 1 to 3 bytes, a surrogate pair as the
    // four bytes of its character; an unpaired surrogate becomes U+FFFD.
    static std::string utf16to8(std::u16string_view text);
    // UTF-8 to UTF-16; four-byte characters become surrogate pairs, malformed bytes are dropped.
    static std::u16string utf8to16(std::string_view text);
    // The text's UTF-8 bytes read back in the named character set ("utf-8", "iso-8859-1"/"latin1",
    // "us-ascii"); other names give the text unchanged.
    static std::string encodeCharset(std::string_view text, std::string_view charset);

    static int charCount(std::string_view text);
    // The shortest prefix whose display width reaches needCount; the whole text when none does.
    static std::string getChar(std::string_view text, double needCount);

    // An amount in units of ten thousand: 12345 -> "1.2 W", 9999 -> "9999".
    static std::string changePrice(std::int64_t price, bool isAddW = true);
    static void changePriceText(std::int64_t price, engine::TextField& txt, engine::TextField* endTxt,
                                bool isAddW = true);
};

}  // namespace com::utils
