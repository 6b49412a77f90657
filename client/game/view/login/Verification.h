#pragma once
#include <string_view>

namespace game::view::login {

// Text rules of the account fields.
class Verification {
public:
    // A Latin letter or digit, then 5 to 16 Latin letters, digits, "_" or "-".
    static bool specialSign(std::string_view text);
    // A code below 255 that is not a blank.
    static bool specialUnicode(char32_t c);
    // Every code point of the UTF-8 text passes specialUnicode (an empty text passes; bad UTF-8 fails).
    static bool specialUnicodes(std::string_view text);
    // Segments of Latin letters, digits, "_" or "-" joined by single dots, "@", then two or more such
    // segments.
    static bool isMail(std::string_view text);
};

}  // namespace game::view::login
