/*
 * Masks listed words in a text. init splits a comma-separated list and stores each entry both as
 * given and as code points; filter decodes the text, applies the entries one after another and
 * encodes the result as UTF-8. Matching is exact, so letter case and any spaces inside an entry
 * count.
 */
#include "client/com/langue/WordFilter.h"

#include "client/com/singleton/Singleton.h"

namespace com::langue {
namespace {

// UTF-8 to code points; a malformed byte becomes U+DC80..U+DCFF and is written back as that byte.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
        // character. The next test also catches a sequence cut off by the end of the string.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xDC00 | c);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, then adds six bits per following byte: E4 B8 AD
        // gives 4, 0x38 and 0x2D, which combine to 0x4E2D.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is escaped and skipped, so the bytes after it are read afresh and
            // a valid character among them is still found.
            out.push_back(0xDC00 | c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void encode(char32_t cp, std::string& out) {
    // Tested first, because these values would otherwise fall into the three-byte branch and come
    // out as three bytes instead of the one they stand for.
    if (cp >= 0xDC80 && cp <= 0xDCFF) {
        out.push_back(static_cast<char>(cp & 0xFF));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::shared_ptr<WordFilter> WordFilter::instance() {
    return com::singleton::Singleton::getInstance<WordFilter>();
}

void WordFilter::init(const std::string& wordList) {
    keyWords_.clear();
    decoded_.clear();
    std::string list = wordList;
    // A leading byte order mark would otherwise become part of the first entry and stop it from
    // matching.
    if (list.rfind("\xEF\xBB\xBF", 0) == 0) list.erase(0, 3);
    std::size_t start = 0;
    for (;;) {
        const auto comma = list.find(',', start);
        std::string entry =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty entries must stay out: in filter one would match everywhere with length 0, and the
        // loop would never advance.
        if (!entry.empty()) {
            keyWords_.push_back(entry);
            decoded_.push_back(decode(entry));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string WordFilter::filter(const std::string& words) const {
    // Code points of the text, so that an entry never matches inside a character; every occurrence is
    // masked, so that a repeated word does not pass the second time.
    std::u32string text = decode(words);
    // Each entry works on the result of the one before, so list order matters. For "ab", the list
    // "ab,b" gives "**", while "b,ab" gives "a**".
    for (const auto& entry : decoded_) {
        std::u32string out;
        std::size_t i = 0;
        bool changed = false;
        while (i < text.size()) {
            // Near the end compare sees a shorter piece, which cannot equal the entry. A match of
            // whatever length becomes two asterisks, and the scan resumes behind it.
            if (text.compare(i, entry.size(), entry) == 0) {
                out += U"**";
                i += entry.size();
                changed = true;
            } else {
                out.push_back(text[i++]);
            }
        }
        if (changed) text = std::move(out);
    }
    std::string result;
    for (char32_t c : text) encode(c, result);
    return result;
}

}  // namespace com::langue
