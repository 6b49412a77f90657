#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace com::net {

// Payload bytes written as pairs of hex digits, blanks allowed between bytes.
class HexText {
public:
    // Throws engine::Error naming the character for a bad digit, a split byte or an odd count.
    static std::vector<std::uint8_t> parse(const std::string& text);
    static std::string format(const std::vector<std::uint8_t>& bytes);
};

}  // namespace com::net
