#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace com::net::wire {

// Big-endian reads over a received payload in place (the frame reader's buffer), with the bounds
// checks and error texts of engine::ByteArray, so a message decodes without a copy of its bytes.
class PayloadReader {
public:
    explicit PayloadReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return pos_; }
    std::size_t bytesAvailable() const { return bytes_.size() - pos_; }

    std::uint8_t readU8() {
        need(1, "u8");
        return bytes_[pos_++];
    }
    std::int8_t readI8() { return static_cast<std::int8_t>(readU8()); }
    std::uint16_t readU16() {
        need(2, "u16");
        const std::uint8_t* p = bytes_.data() + pos_;
        pos_ += 2;
        return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    }
    std::int16_t readI16() { return static_cast<std::int16_t>(readU16()); }
    std::int32_t readI32() {
        need(4, "u32");
        const std::uint8_t* p = bytes_.data() + pos_;
        pos_ += 4;
        return static_cast<std::int32_t>((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                         (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]});
    }
    // u16 byte length, then that many UTF-8 bytes.
    std::string readUTF();

private:
    void need(std::size_t n, const char* what) const {
        if (n > bytesAvailable()) [[unlikely]]
            overrun(n, what);
    }
    [[noreturn]] void overrun(std::size_t n, const char* what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace com::net::wire
