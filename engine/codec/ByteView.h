#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/ByteArray.h"

namespace engine {

// Reads bytes it does not own, in place, with ByteArray's reads and errors; whoever owns the bytes keeps
// them alive and unchanged while it is read. It lives where it is made: it is neither copied nor moved
// (a ByteArray copied from it owns its bytes), and it cannot be written (through a ByteArray& a write
// throws).
class ByteView : public ByteArray {
public:
    explicit ByteView(std::span<const std::uint8_t> bytes) : ByteArray(bytes) {}
    ByteView(const ByteView&) = delete;
    ByteView& operator=(const ByteView&) = delete;

    // ByteArray's, in the same terms as the reads' checks so that a check made before them is theirs.
    std::size_t bytesAvailable() const { return viewLeft(); }

    // ByteArray's reads, spared the check of whose bytes they read.
    [[gnu::always_inline]] std::uint8_t readU8() { return u8<true>(); }
    [[gnu::always_inline]] std::int8_t readI8() { return static_cast<std::int8_t>(u8<true>()); }
    bool readBool() { return u8<true>() != 0; }
    [[gnu::always_inline]] std::uint16_t readU16() { return u16<true>(); }
    [[gnu::always_inline]] std::int16_t readI16() { return static_cast<std::int16_t>(u16<true>()); }
    [[gnu::always_inline]] std::uint32_t readU32() { return u32<true>(); }
    [[gnu::always_inline]] std::int32_t readI32() { return static_cast<std::int32_t>(u32<true>()); }
    [[gnu::always_inline]] std::span<const std::uint8_t> readSpan(std::size_t n) {
        return {bytes<true>(n, "bytes"), n};
    }
    std::string readUTF() { return utf<true>(); }
    // readUTF's text in place, with its errors.
    [[gnu::always_inline]] std::string_view readUTFView() { return utfView<true>(); }

    const std::vector<std::uint8_t>& data() const = delete;
    void clear() = delete;
    void setLength(std::size_t) = delete;
    void writeU8(std::uint8_t) = delete;
    void writeI8(std::int8_t) = delete;
    void writeBool(bool) = delete;
    void writeU16(std::uint16_t) = delete;
    void writeI16(std::int16_t) = delete;
    void writeU32(std::uint32_t) = delete;
    void writeI32(std::int32_t) = delete;
    void writeF32(float) = delete;
    void writeF64(double) = delete;
    void writeUTF(std::string_view) = delete;
    void writeUTFBytes(std::string_view) = delete;
    void writeBytes(std::span<const std::uint8_t>) = delete;
};

}  // namespace engine
