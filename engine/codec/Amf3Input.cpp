/*
 * Supplies the slow paths of the byte cursor: integers the inline reader gives up on, and the
 * throwing helpers that report pos_ as the place of failure.
 */
#include "engine/codec/Amf3Input.h"

#include "engine/core/Error.h"

namespace engine {

std::uint32_t Amf3Input::readLongU29() {
    std::uint32_t v = 0;
    if (data_.size() - pos_ >= 4) {
        // Every byte is there: no check per byte.
        const std::uint8_t* p = data_.data() + pos_;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t b = p[i];
            if (!(b & 0x80)) {
                pos_ += static_cast<std::size_t>(i) + 1;
                return (v << 7) | b;
            }
            v = (v << 7) | (b & 0x7F);
        }
        // The fourth byte gives all eight bits and has no continue flag, so 3 x 7 + 8 makes 29:
        // four bytes of 0xFF yield 0x1FFFFFFF.
        pos_ += 4;
        return (v << 8) | p[3];
    }
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = readU8();
        if (!(b & 0x80)) return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | readU8();
}

void Amf3Input::fail(const std::string& what) const {
    throw Error("AMF3: " + what + " at byte " + std::to_string(pos_));
}

void Amf3Input::truncated(std::uint64_t bytes, const char* what) const {
    fail(std::string("truncated input: ") + what + " needs " + std::to_string(bytes) + " bytes, " +
         std::to_string(data_.size() - pos_) + " left");
}

}  // namespace engine
