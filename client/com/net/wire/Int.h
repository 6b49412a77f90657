#pragma once
#include <cstdint>

namespace com::net::wire {

// A number carried on the wire in `Bytes` bytes; in memory always a 32-bit signed integer.
// Writing keeps the low bits; reading gives the width's signed or unsigned range.
template <int Bytes, bool Signed>
struct Int {
    static_assert(Bytes == 1 || Bytes == 2 || Bytes == 4);
    static constexpr int bytes = Bytes;
    static constexpr bool isSigned = Signed;

    std::int32_t value = 0;

    constexpr Int() = default;
    constexpr Int(std::int32_t v) : value(v) {}
    constexpr operator std::int32_t() const { return value; }

    constexpr Int& operator+=(std::int32_t d) {
        value += d;
        return *this;
    }
    constexpr Int& operator-=(std::int32_t d) {
        value -= d;
        return *this;
    }
    constexpr Int& operator++() {
        ++value;
        return *this;
    }
    constexpr Int& operator--() {
        --value;
        return *this;
    }
};

using u8 = Int<1, false>;
using u16 = Int<2, false>;
using i16 = Int<2, true>;
using i32 = Int<4, true>;

}  // namespace com::net::wire
