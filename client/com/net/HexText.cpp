/*
 * Turns hex text into bytes and back; parse keeps the first digit of a pair until the second
 * arrives, and what format writes parses back to the same bytes.
 */
#include "client/com/net/HexText.h"

#include "engine/core/Error.h"

namespace com::net {

std::vector<std::uint8_t> HexText::parse(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // The pending first digit's value, 0 to 15, or -1 when none is pending; 0 can't mark "none",
    // being a digit itself.
    int high = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // Blanks may only stand between pairs: "7 f" fails at character 2, counted from 1.
            if (high >= 0)
                throw engine::Error("hex: a byte is split by a blank at character " + std::to_string(i + 1));
            continue;
        }
        int v = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (v < 0)
            throw engine::Error(std::string("hex: '") + c + "' at character " + std::to_string(i + 1) +
                                " is not a hex digit");
        if (high < 0) {
            high = v;
        } else {
            // For "a7", high is 10 and v is 7, giving 167.
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0) throw engine::Error("hex: odd number of digits");
    return bytes;
}

std::string HexText::format(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace com::net
