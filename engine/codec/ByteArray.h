#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A growable byte buffer with a read/write position; big-endian by default.
// Every read is bounds-checked and throws engine::Error (with the position) past the end.
// A ByteArray owns its bytes, unless it is an engine::ByteView: that one reads bytes it does not own,
// and every write to it throws. A copy always owns its bytes, a copy of a view included.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    ByteArray(const std::uint8_t* bytes, std::size_t size) : data_(bytes, bytes + size) {}
    ByteArray(const ByteArray& other);
    // Moving a view copies its bytes, so it is not noexcept.
    ByteArray(ByteArray&& other);
    // Throw on a view, as writes do.
    ByteArray& operator=(const ByteArray& other);
    ByteArray& operator=(ByteArray&& other);
    ~ByteArray() = default;

    bool isView() const { return view_; }
    std::size_t length() const { return size(); }
    std::size_t position() const { return pos_; }
    void setPosition(std::size_t pos);
    std::size_t bytesAvailable() const { return pos_ < size() ? size() - pos_ : 0; }
    void clear() {
        if (view_) [[unlikely]]
            refuse("clearing");
        data_.clear();
        pos_ = 0;
    }
    // Truncates or zero-extends; the position is clamped to the new length.
    void setLength(std::size_t n);
    // The owned buffer; a view has none and throws (read it through span()).
    const std::vector<std::uint8_t>& data() const {
        if (view_) [[unlikely]]
            refuse("the buffer");
        return data_;
    }
    std::vector<std::uint8_t>& data() {
        if (view_) [[unlikely]]
            refuse("the buffer");
        return data_;
    }
    // Every byte, valid until the next write (of a view: while the bytes it views are).
    std::span<const std::uint8_t> span() const { return {base(), size()}; }
    std::span<const std::uint8_t> remaining() const { return {base() + pos_, bytesAvailable()}; }

    std::uint8_t readU8() { return u8<false>(); }
    std::int8_t readI8() { return static_cast<std::int8_t>(readU8()); }
    bool readBool() { return readU8() != 0; }
    std::uint16_t readU16() { return u16<false>(); }
    std::int16_t readI16() { return static_cast<std::int16_t>(readU16()); }
    std::uint32_t readU32() { return u32<false>(); }
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    float readF32();
    double readF64();
    // u16 byte length, then that many UTF-8 bytes.
    std::string readUTF();
    std::string readUTFBytes(std::size_t n);
    void readBytes(std::uint8_t* out, std::size_t n);
    std::vector<std::uint8_t> readBytes(std::size_t n);
    // The next n bytes in place, valid as span() is.
    std::span<const std::uint8_t> readSpan(std::size_t n);

    void writeU8(std::uint8_t v);
    void writeI8(std::int8_t v) { writeU8(static_cast<std::uint8_t>(v)); }
    void writeBool(bool v) { writeU8(v ? 1 : 0); }
    void writeU16(std::uint16_t v);
    void writeI16(std::int16_t v) { writeU16(static_cast<std::uint16_t>(v)); }
    void writeU32(std::uint32_t v);
    void writeI32(std::int32_t v) { writeU32(static_cast<std::uint32_t>(v)); }
    void writeF32(float v);
    void writeF64(double v);
    // Throws when the text is longer than 65535 bytes.
    void writeUTF(std::string_view s);
    void writeUTFBytes(std::string_view s) {
        writeBytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    void writeBytes(const std::uint8_t* bytes, std::size_t n);
    void writeBytes(std::span<const std::uint8_t> bytes) { writeBytes(bytes.data(), bytes.size()); }

protected:
    // A view of bytes owned elsewhere: engine::ByteView.
    explicit ByteArray(std::span<const std::uint8_t> viewed)
        : viewBase_(viewed.data()), viewSize_(viewed.size()), view_(true) {}

    // The fixed-width reads. `View` is for the reads of a ByteView, which know whose bytes they read.
    template <bool View>
    [[gnu::always_inline]] std::uint8_t u8() {
        need<View>(1, "u8");
        return base<View>()[pos_++];
    }
    template <bool View>
    [[gnu::always_inline]] std::uint16_t u16() {
        need<View>(2, "u16");
        const std::uint8_t* p = base<View>() + pos_;
        pos_ += 2;
        return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    }
    // The next n bytes in place.
    template <bool View>
    [[gnu::always_inline]] const std::uint8_t* bytes(std::size_t n, const char* what) {
        need<View>(n, what);
        const std::uint8_t* p = base<View>() + pos_;
        pos_ += n;
        return p;
    }
    // readUTF, with its errors.
    template <bool View>
    std::string utf() {
        return std::string(utfView<View>());
    }
    template <bool View>
    [[gnu::always_inline]] std::string_view utfView() {
        const std::uint8_t* p = bytes<View>(2, "string length");
        const std::size_t n = (std::size_t{p[0]} << 8) | p[1];
        if (n > (View ? viewSize_ - pos_ : bytesAvailable())) [[unlikely]] {
            pos_ -= 2;
            need<View>(n + 2, "string");
        }
        return {reinterpret_cast<const char*>(bytes<View>(n, "string bytes")), n};
    }
    template <bool View>
    [[gnu::always_inline]] std::uint32_t u32() {
        need<View>(4, "u32");
        const std::uint8_t* p = base<View>() + pos_;
        pos_ += 4;
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
               std::uint32_t{p[3]};
    }
    // The bytes a view has left to read.
    std::size_t viewLeft() const { return viewSize_ - pos_; }

private:
    template <bool View = false>
    const std::uint8_t* base() const {
        if constexpr (View)
            return viewBase_;
        else
            return view_ ? viewBase_ : data_.data();
    }
    std::size_t size() const { return view_ ? viewSize_ : data_.size(); }
    // The check stays inline on the read paths; the message is built out of line. A view's position
    // never passes its end.
    template <bool View = false>
    [[gnu::always_inline]] void need(std::size_t n, const char* what) const {
        if (n > (View ? viewSize_ - pos_ : bytesAvailable())) [[unlikely]]
            overrun(n, what);
    }
    [[noreturn]] void overrun(std::size_t n, const char* what) const;
    [[noreturn]] static void refuse(const char* what);
    std::uint8_t* grow(std::size_t n);

    std::vector<std::uint8_t> data_;
    const std::uint8_t* viewBase_ = nullptr;
    std::size_t viewSize_ = 0;
    std::size_t pos_ = 0;
    bool view_ = false;
};

}  // namespace engine
