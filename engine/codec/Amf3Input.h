#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The byte cursor under both AMF3 readers: bounds-checked reads, and errors that name the byte.
class Amf3Input {
public:
    std::uint8_t readU8() {
        need(1, "byte");
        return data_[pos_++];
    }
    // A 29-bit variable-length integer.
    std::uint32_t readU29() {
        if (pos_ < data_.size() && !(data_[pos_] & 0x80)) [[likely]]
            return data_[pos_++];
        // Two bytes (128 to 16383) inline: ids and counts are mostly below that.
        if (pos_ + 1 < data_.size() && !(data_[pos_ + 1] & 0x80)) {
            const std::uint32_t v = (std::uint32_t{data_[pos_]} & 0x7F) << 7 | data_[pos_ + 1];
            pos_ += 2;
            return v;
        }
        return readLongU29();
    }

protected:
    explicit Amf3Input(std::span<const std::uint8_t> bytes) : data_(bytes) {}

    std::uint32_t readLongU29();
    [[noreturn]] void fail(const std::string& what) const;
    void need(std::uint64_t bytes, const char* what) {
        if (bytes > data_.size() - pos_) [[unlikely]]
            truncated(bytes, what);
    }
    [[noreturn]] void truncated(std::uint64_t bytes, const char* what) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace engine
