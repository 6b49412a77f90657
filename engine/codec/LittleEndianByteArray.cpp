#include "engine/codec/LittleEndianByteArray.h"

#include <bit>

#include "engine/core/Error.h"

namespace engine {

float LittleEndianByteArray::readF32() {
    return std::bit_cast<float>(readU32());
}
double LittleEndianByteArray::readF64() {
    // Both halves are checked before either is read, so a short read leaves the position alone.
    if (bytesAvailable() < 8) bytes_.readSpan(8);
    const std::uint64_t lo = readU32();
    const std::uint64_t hi = readU32();
    return std::bit_cast<double>((hi << 32) | lo);
}
std::string LittleEndianByteArray::readUTF() {
    const std::size_t start = position();
    const std::size_t n = readU16();
    if (n > bytesAvailable()) {
        setPosition(start);
        bytes_.readSpan(n + 2);  // throws, naming the position
    }
    return bytes_.readUTFBytes(n);
}

void LittleEndianByteArray::writeF32(float v) {
    writeU32(std::bit_cast<std::uint32_t>(v));
}
void LittleEndianByteArray::writeF64(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    writeU32(static_cast<std::uint32_t>(bits));
    writeU32(static_cast<std::uint32_t>(bits >> 32));
}
void LittleEndianByteArray::writeUTF(std::string_view s) {
    if (s.size() > 0xffff)
        throw Error("ByteArray: string of " + std::to_string(s.size()) + " bytes is longer than 65535");
    writeU16(static_cast<std::uint16_t>(s.size()));
    bytes_.writeUTFBytes(s);
}

}  // namespace engine
