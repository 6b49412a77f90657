#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::data {

// Constants shared across the game: stat names, seat mapping, the grey matrix, built-in texts.
class Val {
public:
    static constexpr std::array<std::string_view, 10> MAGICBALL = {
        "attack", "hp",   "defend",         "puncture", "hit",
        "dodge",  "crit", "critPercentage", "anitCrit", "toughness"};
    static constexpr std::array<double, 20> filter = {
        0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0};
    static constexpr std::int32_t ROLE_ZISE = 100;
    static constexpr std::int32_t SEAT_MAX = 5;
    static constexpr std::int32_t SEAT_COUNT = 9;
    static constexpr std::int32_t SEAT_WEAPON = 1;
    static constexpr std::int32_t SEAT_NECKLACE = 2;
    static constexpr std::int32_t SEAT_RING = 3;
    static constexpr std::int32_t SEAT_BRACELET = 4;
    static constexpr std::int32_t BJ = 1;
    static constexpr std::int32_t SB = 2;
    static constexpr std::int32_t FH = 4;
    static constexpr std::int32_t ZL = 8;
    static constexpr double BATTLE_DRIVER_DELAY = 0.8;
    static constexpr std::string_view DROP_PVP = "0";
    static constexpr std::string_view DROP_PVP_GET = "-1";

    // Grid index to seat: 0..8 give 11..19, 9..17 give 21..29.
    static constexpr std::int32_t posC2S(std::int32_t index) { return index < 9 ? 11 + index : index + 12; }
    static constexpr std::int32_t posS2C(std::int32_t seat) { return seat >= 21 ? seat - 12 : seat - 11; }
    // The stat a gem's 1-based magicIndex names; empty outside 1 to 10.
    static constexpr std::string_view statOfMagicIndex(std::int32_t magicIndex) {
        return magicIndex >= 1 && magicIndex <= 10 ? MAGICBALL[magicIndex - 1] : std::string_view();
    }
    // The built-in text of that name for a language code: English for "en", the other set otherwise.
    static std::string getlange(std::string_view name, std::string_view language);
};

}  // namespace game::data
