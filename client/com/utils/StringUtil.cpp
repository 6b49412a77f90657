/*
 * Trims, edits, classifies, converts and measures text held as UTF-8 bytes. Editing functions work
 * on byte positions, while the character tests and width functions first go through utf8to16 and
 * judge UTF-16 units. Most of the pattern tests trim their input and then require the whole of it
 * to match. The price functions at the end shorten large amounts and lay them out over one or two
 * text fields.
 */
#include "client/com/utils/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

#include "engine/text/TextField.h"

namespace com::utils {

namespace {

// Five ASCII characters count as space; a vertical tab or a full-width space does not, so trim
// leaves those in place.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool matches(std::string_view text, const std::regex& re) {
    return std::regex_match(text.begin(), text.end(), re);
}

// The range also spans the surrogates, so a character outside the basic plane counts as two wide
// units.
bool isDoubleWidth(char16_t u) {
    return u >= 0x0391 && u <= 0xFFE5;
}

// Writes one code point in one to four bytes: 0x20AC takes the third branch and becomes E2 82 AC.
// Surrogate values are not filtered here, so utf16to8 sorts them out before calling.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The UTF-16 units of each character of a UTF-8 text, with the byte offset where the character ends.
struct Unit {
    char16_t unit;
    // Zero marks the first half of a surrogate pair, where the text can't be cut.
    std::size_t end;
};
// Pairs each UTF-16 unit with a byte offset by walking the text beside its converted form. The two
// walks stay in step for well-formed UTF-8.
std::vector<Unit> unitsOf(std::string_view text) {
    std::vector<Unit> out;
    const std::u16string units = StringUtil::utf8to16(text);
    // Walk the text again to know where each character ends.
    std::size_t pos = 0;
    std::size_t u = 0;
    while (pos < text.size() && u < units.size()) {
        const auto b = static_cast<unsigned char>(text[pos]);
        // The leading bits give the length: 0xE4 >> 4 is 14, so that character takes three bytes.
        // The min on the next line keeps a truncated last character within the text.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        pos = std::min(text.size(), pos + len);
        const bool pair = units[u] >= 0xD800 && units[u] <= 0xDBFF && u + 1 < units.size();
        out.push_back({units[u], pair ? 0 : pos});
        ++u;
        if (pair) {
            out.push_back({units[u], pos});
            ++u;
        }
    }
    return out;
}

}  // namespace

std::string StringUtil::trim(std::string_view text) {
    return ltrim(rtrim(text));
}

std::string StringUtil::ltrim(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return std::string(text.substr(i));
}

std::string StringUtil::rtrim(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && isSpace(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

// True for exactly one space character; an empty text or a run of spaces gives false.
bool StringUtil::isWhitespace(std::string_view text) {
    return text.size() == 1 && isSpace(text[0]);
}

// Compares byte by byte after tolower. The casts to unsigned char are required, because tolower is
// undefined for negative values other than EOF.
bool StringUtil::equalsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string StringUtil::replace(std::string_view text, std::string_view pattern,
                                std::string_view replacement) {
    // An empty pattern would be found again at the same place without start ever advancing, so the
    // loop would not end.
    if (pattern.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    for (auto hit = text.find(pattern); hit != std::string_view::npos; hit = text.find(pattern, start)) {
        // Inserted text is not searched again, so a replacement may contain the pattern.
        out.append(text.substr(start, hit - start)).append(replacement);
        start = hit + pattern.size();
    }
    return out.append(text.substr(start));
}

std::string StringUtil::addAt(std::string_view text, std::string_view value, std::size_t position) {
    // substr throws when its start lies past the end; clamping turns such a position into an
    // append.
    position = std::min(position, text.size());
    return std::string(text.substr(0, position)).append(value).append(text.substr(position));
}

// Replaces the bytes from beginIndex up to but not including endIndex: "abcdef" with "X", 1 and 3
// gives "aXdef". Negative indexes clamp to 0 and do not count from the end.
std::string StringUtil::replaceAt(std::string_view text, std::string_view value, long beginIndex,
                                  long endIndex) {
    const auto size = static_cast<long>(text.size());
    const auto begin = static_cast<std::size_t>(std::clamp(beginIndex, 0L, size));
    const auto end = static_cast<std::size_t>(std::clamp(endIndex, 0L, size));
    return std::string(text.substr(0, begin)).append(value).append(text.substr(end));
}

std::string StringUtil::concatStr(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

// Each value takes the first tag still present: "# of #" with "3" and "10" gives "3 of 10".
// Surplus values are ignored and surplus tags stay. The search restarts from the beginning, so a
// value containing the tag is itself filled by the next value.
std::string StringUtil::replceTag(std::string_view text, std::string_view tag,
                                  const std::vector<std::string>& values) {
    std::string out(text);
    if (tag.empty()) return out;
    for (const auto& v : values) {
        const auto hit = out.find(tag);
        if (hit == std::string::npos) break;
        out.replace(hit, tag.size(), v);
    }
    return out;
}

std::string StringUtil::replaceNumber(std::string_view digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits left are a multiple of three: "1234567" has 6 left
        // at i = 1 and 3 left at i = 4, giving "1,234,567". The input should be plain digits, as
        // any other character is counted as one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string StringUtil::fontColor(std::string_view text, std::string_view color) {
    return "<font color='" + std::string(color) + "'>" + std::string(text) + "</font>";
}

// Blank text counts as a number here, while isDouble and isInteger reject it. Forms such as "1.",
// ".5", "2e3" and "0x1F" pass too; hex takes no sign.
bool StringUtil::isNumber(std::string_view text) {
    static const std::regex re(R"([+-]?((\d+\.?\d*|\.\d+)([eE][+-]?\d+)?|Infinity)|0[xX][0-9a-fA-F]+)");
    const std::string t = trim(text);
    return t.empty() || matches(t, re);
}

bool StringUtil::isDouble(std::string_view text) {
    static const std::regex re(R"([+-]?\d+(\.\d+)?)");
    return matches(trim(text), re);
}

bool StringUtil::isInteger(std::string_view text) {
    static const std::regex re(R"([+-]?\d+)");
    return matches(trim(text), re);
}

bool StringUtil::isEnglish(std::string_view text) {
    static const std::regex re("[A-Za-z]+");
    return matches(trim(text), re);
}

// Tests the double-width range, so Greek or Cyrillic letters pass as well. Blank text gives false.
bool StringUtil::isChinese(std::string_view text) {
    const auto units = utf8to16(trim(text));
    return !units.empty() && std::ranges::all_of(units, isDoubleWidth);
}

bool StringUtil::isDoubleChar(std::string_view text) {
    const auto units = utf8to16(trim(text));
    return !units.empty() && std::ranges::all_of(units, [](char16_t u) { return u > 0xFF; });
}

bool StringUtil::hasChineseChar(std::string_view text) {
    const auto units = utf8to16(trim(text));
    return std::ranges::any_of(units, [](char16_t u) { return u > 0xFF; });
}

bool StringUtil::isEmail(std::string_view text) {
    static const std::regex re(R"([\w.\-]+@([\w\-]+\.)+\w{2,4})");
    const std::string t = trim(text);
    return std::regex_search(t, re);
}

// A len below 10 is replaced by 15. The first character must be a letter or digit and up to len
// more may follow, so len 12 admits 13 characters. The pattern depends on len, hence it is built
// per call and not static.
bool StringUtil::hasAccountChar(std::string_view text, int len) {
    if (len < 10) len = 15;
    const std::regex re("[A-Za-z0-9][A-Za-z0-9_\\-]{0," + std::to_string(len) + "}");
    return matches(trim(text), re);
}

bool StringUtil::isURL(std::string_view text) {
    static const std::regex re(R"(http://[a-z0-9]+\.[a-z0-9]+[^<>"]*)");
    std::string t = trim(text);
    // The pattern lists lower-case letters only, so the text is lowered before matching.
    std::ranges::transform(t, t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return matches(t, re);
}

std::string StringUtil::utf16to8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // A zero unit is written as C0 80, which keeps zero bytes out of the result; utf8to16
        // turns that pair back into a zero unit.
        if (u == 0) {
            out += static_cast<char>(0xC0);
            out += static_cast<char>(0x80);
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            // The extra ++i skips the second half.
            const char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            appendUtf8(out, c);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its partner becomes the replacement character U+FFFD.
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string StringUtil::utf8to16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // Checks the bounds as well as the 10xxxxxx form, so a sequence cut off at the end of the text
    // never reads past it.
    auto cont = [&](std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The high nibble selects the length. Values 8 to 11 are continuation bytes with no lead
        // and fall to the last branch, as does a lead whose continuation is incomplete; only that
        // one byte is skipped and decoding resumes at the next.
        const int top = b >> 4;
        if (top <= 7) {
            out += static_cast<char16_t>(b);
            i += 1;
        } else if ((top == 12 || top == 13) && cont(i + 1)) {
            out +=
                static_cast<char16_t>(((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            i += 2;
        } else if (top == 14 && cont(i + 1) && cont(i + 2)) {
            out += static_cast<char16_t>(((b & 0x0F) << 12) |
                                         ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                                         (static_cast<unsigned char>(text[i + 2]) & 0x3F));
            i += 3;
        } else if (top == 15 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const char32_t c = (static_cast<char32_t>(b & 0x07) << 18) |
                               ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 12) |
                               ((static_cast<unsigned char>(text[i + 2]) & 0x3F) << 6) |
                               (static_cast<unsigned char>(text[i + 3]) & 0x3F);
            // A four-byte form whose value lies outside this range yields no unit, yet all four
            // bytes are consumed.
            if (c >= 0x10000 && c <= 0x10FFFF) {
                out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            i += 4;
        } else {
            i += 1;  // a stray byte is dropped
        }
    }
    return out;
}

// For the listed sets every byte is read as one character and rewritten as UTF-8, so E9 becomes C3
// A9; with us-ascii, bytes from 0x80 up become "?". The set's name is matched without regard to
// case, and text for other names is returned unchanged.
std::string StringUtil::encodeCharset(std::string_view text, std::string_view charset) {
    std::string cs(charset);
    std::ranges::transform(cs, cs.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (cs == "iso-8859-1" || cs == "latin1" || cs == "us-ascii") {
        // Each byte is one character of the target set.
        std::string out;
        for (unsigned char b : text) {
            if (cs == "us-ascii" && b >= 0x80) {
                out += '?';
                continue;
            }
            appendUtf8(out, b);
        }
        return out;
    }
    return std::string(text);
}

// Wide units count 1 and others 0.5, rounded up: "abc" is 1.5 and gives 2.
int StringUtil::charCount(std::string_view text) {
    double width = 0;
    for (char16_t u : utf8to16(text)) width += isDoubleWidth(u) ? 1 : 0.5;
    return static_cast<int>(std::ceil(width));
}

// Returns the shortest prefix whose width reaches needCount. The character that reaches it is
// included, so the result can be half a unit wider: a narrow then a wide character with needCount
// 1 gives both, 1.5. Shorter text comes back whole.
std::string StringUtil::getChar(std::string_view text, double needCount) {
    double width = 0;
    for (const Unit& u : unitsOf(text)) {
        width += isDoubleWidth(u.unit) ? 1 : 0.5;
        if (width >= needCount && u.end) return std::string(text.substr(0, u.end));
    }
    return std::string(text);
}

// Amounts below 10000, negative ones included, are written in full. Above that the single decimal
// is cut, not rounded: 19999 gives 1 and digit 9, so "1.9 W", and 20000 gives "2 W".
std::string StringUtil::changePrice(std::int64_t price, bool isAddW) {
    if (price < 10000) return std::to_string(price);
    const std::int64_t tenThousands = price / 10000;
    std::string out = std::to_string(tenThousands);
    const std::int64_t digit = (price % 10000) / 1000;
    // Past 10,000,000 the digit is left out (price / 10000 above 1000).
    if (digit != 0 && price <= 10000000) out += "." + std::to_string(digit);
    if (isAddW) out += " W";
    return out;
}

void StringUtil::changePriceText(std::int64_t price, engine::TextField& txt, engine::TextField* endTxt,
                                 bool isAddW) {
    // The number is written without its unit, which goes to endTxt. It has to be set before
    // textBounds is read below, since the suffix is placed by the width of this text.
    txt.setText(isAddW ? changePrice(price, false) : std::to_string(price));
    // The suffix field is optional; with null only the number is shown.
    if (!endTxt) return;
    endTxt->setText(price >= 10000 && isAddW ? " w" : "");
    // A number starting with "1" gets a gap of 6 before the suffix instead of 2.
    const bool firstIsOne = !txt.text().empty() && txt.text()[0] == '1';
    endTxt->setX(txt.x() + txt.textBounds().width + (firstIsOne ? 6 : 2));
}

}  // namespace com::utils
