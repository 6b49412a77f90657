/*
 * Names the unlock ids 1 to 25 as compile-time constants, each equal to the number in its name.
 * They have the unsigned type that DisparkControl takes for its ids, where they select a
 * DisparkData row and the anchors for the marker.
 */
#pragma once
#include <cstdint>

namespace game::view::dispark {

// The unlock ids of the functions that open step by step (the screens use the numbers themselves).
struct ConfigDisparkStep {
    static constexpr std::uint32_t DisparkStep1 = 1;
    static constexpr std::uint32_t DisparkStep2 = 2;
    static constexpr std::uint32_t DisparkStep3 = 3;
    static constexpr std::uint32_t DisparkStep4 = 4;
    static constexpr std::uint32_t DisparkStep5 = 5;
    static constexpr std::uint32_t DisparkStep6 = 6;
    static constexpr std::uint32_t DisparkStep7 = 7;
    static constexpr std::uint32_t DisparkStep8 = 8;
    static constexpr std::uint32_t DisparkStep9 = 9;
    static constexpr std::uint32_t DisparkStep10 = 10;
    static constexpr std::uint32_t DisparkStep11 = 11;
    static constexpr std::uint32_t DisparkStep12 = 12;
    static constexpr std::uint32_t DisparkStep13 = 13;
    static constexpr std::uint32_t DisparkStep14 = 14;
    // Ids 15 and 16 have no entry in DisparkControl::anchorsOf, so they get no marker and
    // removeDisparkHandler returns early for them.
    static constexpr std::uint32_t DisparkStep15 = 15;
    static constexpr std::uint32_t DisparkStep16 = 16;
    static constexpr std::uint32_t DisparkStep17 = 17;
    static constexpr std::uint32_t DisparkStep18 = 18;
    static constexpr std::uint32_t DisparkStep19 = 19;
    static constexpr std::uint32_t DisparkStep20 = 20;
    static constexpr std::uint32_t DisparkStep21 = 21;
    static constexpr std::uint32_t DisparkStep22 = 22;
    static constexpr std::uint32_t DisparkStep23 = 23;
    static constexpr std::uint32_t DisparkStep24 = 24;
    // DisparkControl::report sends the id as one byte, so a new id has to stay at or below 255.
    static constexpr std::uint32_t DisparkStep25 = 25;
};

}  // namespace game::view::dispark
