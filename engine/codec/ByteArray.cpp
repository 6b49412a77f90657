#include "engine/codec/ByteArray.h"

#include <bit>
#include <cstring>

#include "engine/core/Error.h"

namespace engine {

ByteArray::ByteArray(const ByteArray& other)
    : data_(other.span().begin(), other.span().end()), pos_(other.pos_) {}

ByteArray::ByteArray(ByteArray&& other) : pos_(other.pos_) {
    if (other.view_)
        data_.assign(other.viewBase_, other.viewBase_ + other.viewSize_);
    else
        data_ = std::move(other.data_);
    other.pos_ = 0;
}

ByteArray& ByteArray::operator=(const ByteArray& other) {
    if (view_) refuse("assigning");
    if (this != &other) {
        data_.assign(other.span().begin(), other.span().end());
        pos_ = other.pos_;
    }
    return *this;
}

ByteArray& ByteArray::operator=(ByteArray&& other) {
    if (view_) refuse("assigning");
    if (this != &other) {
        if (other.view_)
            data_.assign(other.viewBase_, other.viewBase_ + other.viewSize_);
        else
            data_ = std::move(other.data_);
        pos_ = other.pos_;
        other.pos_ = 0;
    }
    return *this;
}

void ByteArray::setPosition(std::size_t pos) {
    if (pos > size())
        throw Error("ByteArray: position " + std::to_string(pos) + " past length " + std::to_string(size()));
    pos_ = pos;
}

void ByteArray::setLength(std::size_t n) {
    if (view_) refuse("resizing");
    data_.resize(n, 0);
    if (pos_ > n) pos_ = n;
}

void ByteArray::overrun(std::size_t n, const char* what) const {
    throw Error(std::string("ByteArray: reading ") + what + " of " + std::to_string(n) +
                " bytes at position " + std::to_string(pos_) + " with " + std::to_string(bytesAvailable()) +
                " left");
}

void ByteArray::refuse(const char* what) {
    throw Error(std::string("ByteArray: ") + what + " of a view of bytes it does not own");
}

std::uint8_t* ByteArray::grow(std::size_t n) {
    if (view_) [[unlikely]]
        refuse("writing");
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    std::uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

float ByteArray::readF32() {
    need(4, "f32");
    return std::bit_cast<float>(readU32());
}
double ByteArray::readF64() {
    need(8, "f64");
    std::uint64_t hi = readU32();
    std::uint64_t lo = readU32();
    return std::bit_cast<double>((hi << 32) | lo);
}
std::string ByteArray::readUTF() {
    need(2, "string length");
    std::size_t n = readU16();
    if (n > bytesAvailable()) {
        pos_ -= 2;
        need(n + 2, "string");
    }
    return readUTFBytes(n);
}
std::string ByteArray::readUTFBytes(std::size_t n) {
    need(n, "string bytes");
    std::string s(reinterpret_cast<const char*>(base() + pos_), n);
    pos_ += n;
    return s;
}
void ByteArray::readBytes(std::uint8_t* out, std::size_t n) {
    need(n, "bytes");
    if (n) std::memcpy(out, base() + pos_, n);
    pos_ += n;
}
std::vector<std::uint8_t> ByteArray::readBytes(std::size_t n) {
    const std::span<const std::uint8_t> s = readSpan(n);
    return {s.begin(), s.end()};
}
std::span<const std::uint8_t> ByteArray::readSpan(std::size_t n) {
    need(n, "bytes");
    const std::span<const std::uint8_t> s{base() + pos_, n};
    pos_ += n;
    return s;
}

void ByteArray::writeU8(std::uint8_t v) {
    *grow(1) = v;
}
void ByteArray::writeU16(std::uint16_t v) {
    auto* p = grow(2);
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}
void ByteArray::writeU32(std::uint32_t v) {
    auto* p = grow(4);
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}
void ByteArray::writeF32(float v) {
    writeU32(std::bit_cast<std::uint32_t>(v));
}
void ByteArray::writeF64(double v) {
    auto bits = std::bit_cast<std::uint64_t>(v);
    writeU32(static_cast<std::uint32_t>(bits >> 32));
    writeU32(static_cast<std::uint32_t>(bits));
}
void ByteArray::writeUTF(std::string_view s) {
    if (s.size() > 0xffff)
        throw Error("ByteArray: string of " + std::to_string(s.size()) + " bytes is longer than 65535");
    writeU16(static_cast<std::uint16_t>(s.size()));
    writeUTFBytes(s);
}
void ByteArray::writeBytes(const std::uint8_t* bytes, std::size_t n) {
    if (!n) return;
    std::memcpy(grow(n), bytes, n);
}

}  // namespace engine
