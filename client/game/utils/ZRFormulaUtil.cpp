/*
 * Computes three growth formulas in double and rounds each result up to a 32-bit integer.
 */
#include "client/game/utils/ZRFormulaUtil.h"

#include <cmath>

#include "client/com/data/Cell.h"

namespace game::utils {

namespace {
std::int32_t ceilInt(double v) {
    return com::data::number::toInt32(std::ceil(v));
}
}  // namespace

// Widening value first keeps the product out of 32-bit arithmetic: 101 at level 3 is 101 + 12.12 =
// 113.12, so 114.
std::int32_t ZRFormulaUtil::getUpProperty(std::int32_t value, std::int32_t level) {
    double v = value;
    return ceilInt(v + v * level / 25.0);
}

std::int32_t ZRFormulaUtil::getNextPurgeDeff(std::int32_t baseValue, double curArg, double nextArg) {
    return ceilInt(static_cast<double>(baseValue) / curArg * nextArg);
}

std::int32_t ZRFormulaUtil::getNextStarDeff(std::int32_t baseValue, double cValue) {
    return ceilInt(static_cast<double>(baseValue) * cValue / 100.0);
}

}  // namespace game::utils
