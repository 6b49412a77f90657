#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `pos` and advances `pos` past it. Malformed, overlong, surrogate or
// truncated sequences yield -1 and advance one byte.
char32_t decode(std::string_view s, std::size_t& pos);
constexpr char32_t kInvalid = static_cast<char32_t>(-1);

void append(std::string& out, char32_t cp);
// Keeps only well-formed sequences; malformed bytes are dropped.
std::string sanitize(std::string_view s);
// Byte offset of the code point boundary before / after `pos` in well-formed text.
std::size_t prevBoundary(std::string_view s, std::size_t pos);
std::size_t nextBoundary(std::string_view s, std::size_t pos);
std::size_t codePointCount(std::string_view s);
// Length in 16-bit units (code points above U+FFFF count two).
std::size_t utf16Length(std::string_view s);

}  // namespace engine::utf8
