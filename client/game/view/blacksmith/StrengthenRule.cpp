/*
 * Works out the chance, the next table row, the prices and the countdown text for strengthening an
 * item, from its arguments and the data tables, without keeping state.
 */
#include "client/game/view/blacksmith/StrengthenRule.h"

#include <algorithm>
#include <cmath>

#include "client/game/data/Goods.h"
#include "client/game/data/StrengthenData.h"
#include "client/game/data/StrenthenRateData.h"
#include "client/game/data/TableCells.h"
#include "engine/core/Log.h"

namespace game::view::blacksmith {

namespace {
// NaN stands for a factor that is not set and counts as 1, so it cannot spread through the
// products below.
double factor(double f) {
    return std::isnan(f) ? 1.0 : f;
}
}  // namespace

int StrengthenRule::successRate(const data::Goods& item, const Stones& stones) {
    const std::int32_t next = item.level + 1;
    std::int64_t sum = 0;
    for (const auto stone : stones) {
        if (stone == 0) continue;
        if (auto row = data::StrenthenRateData::hash.getValue(data::TableCells::key({next, stone})))
            sum += row->rate;
        else
            engine::log::warn("strenthenRateData has no row for level " + std::to_string(next) + " stone " +
                              std::to_string(stone));
    }
    // Rates are in tenths of a percent: 300 + 250 with factor 1.5 gives 825, shown as 82. The cap
    // of 100 is applied before narrowing to int.
    const auto scaled =
        static_cast<std::int64_t>(static_cast<double>(sum) * factor(item.strenthenSuccessFactor));
    return static_cast<int>(std::min<std::int64_t>(scaled / 10, 100));
}

std::shared_ptr<data::StrengthenData> StrengthenRule::nextStep(const data::Goods& item) {
    // Null means the item is at its limit, so callers must check before passing a step to
    // coinCost.
    if (item.level >= item.enhance_limit) return nullptr;
    return data::StrengthenData::get(item.sort, item.level + 1);
}

int StrengthenRule::coinCost(const data::Goods& item, const data::StrengthenData& step) {
    return static_cast<int>(factor(item.strenthenCoinFactor) * step.coin);
}

std::string StrengthenRule::coolDownText(int seconds) {
    if (seconds <= 0) return "00:00";
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

int StrengthenRule::diamondPrice(double perMinute, int seconds) {
    if (seconds <= 0) return 0;
    // A started unit is charged whole: 2 per minute for 61 seconds is 2.03, so 3.
    return static_cast<int>(std::ceil(perMinute * seconds / 60.0));
}

}  // namespace game::view::blacksmith
