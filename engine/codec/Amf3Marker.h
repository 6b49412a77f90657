#pragma once
#include <cstdint>

namespace engine::amf3 {

// AMF3 type markers.
enum Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDoc = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUInt = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// Integers in this range are written with the integer marker; others as doubles.
constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;
// Largest length or count that fits a U29 beside its flag bit.
constexpr std::uint32_t kMaxLength = (1u << 28) - 1;

}  // namespace engine::amf3
