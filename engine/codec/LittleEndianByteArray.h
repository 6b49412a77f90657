#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/ByteArray.h"

namespace engine {

// A ByteArray whose multi-byte fields are little-endian: the same buffer, position and errors, with
// each fixed-width value byte-swapped on its way in and out. It is a class of its own, so the
// big-endian reads of ByteArray stay as they are; bytes() gives the ByteArray underneath (its own
// reads of multi-byte fields are big-endian).
class LittleEndianByteArray {
public:
    LittleEndianByteArray() = default;
    explicit LittleEndianByteArray(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    ByteArray& bytes() { return bytes_; }
    const ByteArray& bytes() const { return bytes_; }
    std::size_t length() const { return bytes_.length(); }
    std::size_t position() const { return bytes_.position(); }
    void setPosition(std::size_t pos) { bytes_.setPosition(pos); }
    std::size_t bytesAvailable() const { return bytes_.bytesAvailable(); }
    void clear() { bytes_.clear(); }
    std::span<const std::uint8_t> span() const { return bytes_.span(); }

    std::uint8_t readU8() { return bytes_.readU8(); }
    std::int8_t readI8() { return bytes_.readI8(); }
    bool readBool() { return bytes_.readBool(); }
    std::uint16_t readU16() { return swap16(bytes_.readU16()); }
    std::int16_t readI16() { return static_cast<std::int16_t>(readU16()); }
    std::uint32_t readU32() { return swap32(bytes_.readU32()); }
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    float readF32();
    double readF64();
    // u16 byte length (little-endian), then that many UTF-8 bytes.
    std::string readUTF();
    std::string readUTFBytes(std::size_t n) { return bytes_.readUTFBytes(n); }
    std::vector<std::uint8_t> readBytes(std::size_t n) { return bytes_.readBytes(n); }

    void writeU8(std::uint8_t v) { bytes_.writeU8(v); }
    void writeI8(std::int8_t v) { bytes_.writeI8(v); }
    void writeBool(bool v) { bytes_.writeBool(v); }
    void writeU16(std::uint16_t v) { bytes_.writeU16(swap16(v)); }
    void writeI16(std::int16_t v) { writeU16(static_cast<std::uint16_t>(v)); }
    void writeU32(std::uint32_t v) { bytes_.writeU32(swap32(v)); }
    void writeI32(std::int32_t v) { writeU32(static_cast<std::uint32_t>(v)); }
    void writeF32(float v);
    void writeF64(double v);
    // Throws when the text is longer than 65535 bytes.
    void writeUTF(std::string_view s);
    void writeUTFBytes(std::string_view s) { bytes_.writeUTFBytes(s); }
    void writeBytes(std::span<const std::uint8_t> b) { bytes_.writeBytes(b); }

private:
    static std::uint16_t swap16(std::uint16_t v) { return static_cast<std::uint16_t>((v >> 8) | (v << 8)); }
    static std::uint32_t swap32(std::uint32_t v) {
        return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
    }

    ByteArray bytes_;
};

}  // namespace engine
