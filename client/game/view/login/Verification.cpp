/*
 * Holds character-level rules for account text, tested without regular expressions or locale. The
 * mail rule builds on a segment counter that reports malformed text as 0, so one comparison covers
 * both form and count.
 */
#include "client/game/view/login/Verification.h"

#include <vector>

#include "engine/ui/Utf8.h"

namespace game::view::login {
namespace {

bool alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool wordChar(char c) {
    return alnum(c) || c == '_' || c == '-';
}
// Dot-joined segments of word characters; the number of segments, 0 when malformed.
std::size_t segments(std::string_view text) {
    // "a.b-c" gives 2; ".a", "a..b", "a." and an empty text give 0, since a segment of length 0 is
    // refused at each dot and at the end.
    std::size_t count = 0, len = 0;
    for (char c : text) {
        if (c == '.') {
            if (len == 0) return 0;
            ++count;
            len = 0;
        } else if (wordChar(c)) {
            ++len;
        } else {
            return 0;
        }
    }
    if (len == 0) return 0;
    return count + 1;
}

}  // namespace

bool Verification::specialSign(std::string_view text) {
    if (text.size() < 6 || text.size() > 17 || !alnum(text[0])) return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!wordChar(text[i])) return false;
    return true;
}

bool Verification::specialUnicode(char32_t c) {
    return c < 255 && c != U' ';
}

bool Verification::specialUnicodes(std::string_view text) {
    std::size_t pos = 0;
    // The loop relies on decode moving pos forward.
    while (pos < text.size()) {
        const char32_t c = engine::utf8::decode(text, pos);
        if (c == engine::utf8::kInvalid || !specialUnicode(c)) return false;
    }
    return true;
}

bool Verification::isMail(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    return segments(text.substr(0, at)) >= 1 && segments(text.substr(at + 1)) >= 2;
}

}  // namespace game::view::login
