/*
 * Reads and writes UTF-8 one code point at a time. The strict decode drives sanitize and both
 * counts, and its one-byte step over bad input keeps their loops moving. The boundary functions
 * skip continuation bytes without decoding.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

char32_t decode(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // pos must be below s.size(); it is not checked here.
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len;
    char32_t cp;
    char32_t min;
    // The lead byte's high bits give the length; min is the smallest code point that needs that
    // many bytes.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return kInvalid;
    }
    // Must come before the loop, which reads the following bytes unchecked.
    if (pos + len > s.size()) {
        ++pos;
        return kInvalid;
    }
    for (int i = 1; i < len; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kInvalid;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // C0 80 yields 0, below 0x80, so it is overlong; F4 90 80 80 yields 0x110000, past the last
    // code point.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += len;
    return cp;
}

// Encodes cp by size alone, so callers must pass a valid code point. 0xE9 becomes C3 A9.
void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        // A good sequence is copied as its original bytes, so the output never outgrows the
        // reserved size.
        if (decode(s, pos) != kInvalid) out.append(s.substr(start, pos - start));
    }
    return out;
}

std::size_t prevBoundary(std::string_view s, std::size_t pos) {
    if (pos > s.size()) pos = s.size();
    if (pos == 0) return 0;
    // In the bytes 61 C3 A9, position 3 steps to 2, a continuation byte, and then to 1.
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

std::size_t nextBoundary(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    ++pos;
    while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

std::size_t codePointCount(std::string_view s) {
    std::size_t n = 0, pos = 0;
    while (pos < s.size()) {
        decode(s, pos);
        // Each malformed byte counts as one.
        ++n;
    }
    return n;
}

std::size_t utf16Length(std::string_view s) {
    std::size_t n = 0, pos = 0;
    while (pos < s.size()) {
        char32_t cp = decode(s, pos);
        // kInvalid is numerically above 0x10000, so without the first test a bad byte would count
        // two.
        n += (cp != kInvalid && cp >= 0x10000) ? 2 : 1;
    }
    return n;
}

}  // namespace engine::utf8
