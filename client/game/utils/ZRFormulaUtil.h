#pragma once
#include <cstdint>

namespace game::utils {

// The growth formulas: 64-bit reals left to right in the written order, then the ceiling.
class ZRFormulaUtil {
public:
    // ceiling(value + value × level / 25)
    static std::int32_t getUpProperty(std::int32_t value, std::int32_t level);
    // ceiling(baseValue / curArg × nextArg)
    static std::int32_t getNextPurgeDeff(std::int32_t baseValue, double curArg, double nextArg);
    // ceiling(baseValue × cValue / 100)
    static std::int32_t getNextStarDeff(std::int32_t baseValue, double cValue);
};

}  // namespace game::utils
