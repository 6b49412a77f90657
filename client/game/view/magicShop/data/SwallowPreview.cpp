/*
 * Works out, without changing any orb, how far a given amount of experience would carry it.
 * getJewelLevData walks the level rows; capped compares the amount with the walk's total, and
 * fodder turns the stopping row into bar shares, text and stat gain. target gives the same figures
 * with nothing gained, and fodder falls back on it when there is no row to climb.
 */
#include "client/game/view/magicShop/data/SwallowPreview.h"

#include <algorithm>
#include <vector>

#include "client/game/utils/DuzManager.h"

namespace game::view::magicShop::data {

using game::data::JewelLevData;

namespace {
double share(double part, double whole) {
    // A row with exp 0 has nothing left to fill, so its bar shows full and the division by zero is
    // avoided.
    if (whole <= 0) return 1;
    return std::clamp(part / whole, 0.0, 1.0);
}
}  // namespace

std::int32_t SwallowPreview::value(std::int32_t control2, std::int32_t level) {
    return static_cast<std::int32_t>(utils::DuzManager::jewelry_upgrade(control2, level));
}

bool SwallowPreview::isTop(std::int32_t level, std::int32_t quality) {
    return JewelLevData::get(level, quality)->exp == 0;
}

// With rows of 100, 200 and 300 from level 1 and 150 gained, the walk stops at level 2 with front
// 100 and total 300. With 700 gained it runs out at level 3 with front 300 and total 600.
SwallowPreview::Walk SwallowPreview::getJewelLevData(std::int32_t level, std::int32_t quality,
                                                     std::int32_t gained) {
    std::vector<std::shared_ptr<JewelLevData>> rows;
    for (const auto& [key, row] : JewelLevData::JewelLevHash)
        if (row && row->quality == quality && row->exp != 0 && row->level >= level) rows.push_back(row);
    // The sums depend on rising levels, so the order of the table's entries must not matter.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
    // The levels must run without a gap from the orb's own: a missing one would walk past it.
    for (std::size_t i = 0; i < rows.size(); ++i)
        JewelLevData::get(level + static_cast<std::int32_t>(i), quality);
    // At the top level no row qualifies; this lookup still throws if the orb's own row is missing.
    // next then stays null and total 0.
    if (rows.empty()) JewelLevData::get(level, quality);
    Walk w;
    std::int64_t sum = 0;
    for (const auto& row : rows) {
        w.front = static_cast<std::int32_t>(sum);
        sum += row->exp;
        w.next = row;
        // The comparison is strict: 100 gained against a first row of 100 moves on to the second.
        if (gained < sum) break;
    }
    // The sum is kept in 64 bits and limited here, so a long table cannot overflow the total.
    w.total = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
    return w;
}

bool SwallowPreview::capped(std::int32_t level, std::int32_t quality, std::int32_t gained) {
    return gained >= getJewelLevData(level, quality, gained).total;
}

std::string SwallowPreview::expText(std::int32_t exp, std::int32_t gained, std::int32_t end) {
    return std::to_string(exp) + " ( + " + std::to_string(gained) + " ) " + " / " + std::to_string(end);
}

SwallowPreview::Shown SwallowPreview::target(std::int32_t exp, std::int32_t level, std::int32_t quality,
                                             std::int32_t control2) {
    auto row = JewelLevData::get(level, quality);
    Shown s;
    s.expShare = share(exp, row->exp);
    s.previewShare = 0;
    s.expText = expText(exp, 0, row->exp);
    s.nextLevel = level + 1;
    s.nextProperty = value(control2, level + 1) - value(control2, level);
    return s;
}

SwallowPreview::Shown SwallowPreview::fodder(std::int32_t exp, std::int32_t level, std::int32_t quality,
                                             std::int32_t control2, std::int32_t gained) {
    const Walk w = getJewelLevData(level, quality, gained);
    Shown s;
    if (!w.next) return target(exp, level, quality, control2);
    // Only the part beyond the rows already passed counts: 150 gained with front 100 leaves 50.
    // With exp 30 and a row of 200, the bars show 0.15 and 0.25 and nextLevel is one above that
    // row.
    const std::int32_t g = gained - w.front;
    std::int32_t end = w.next->exp;
    if (exp + g < w.next->exp) {
        s.expShare = share(exp, w.next->exp);
    } else {
        auto after =
            JewelLevData::JewelLevHash.getValue(std::to_string(w.next->level + 1) + std::to_string(quality));
        if (after && after->exp > 0) {
            s.expShare = share(w.next->exp, after->exp);
            end = after->exp;
        } else {
            s.expShare = 1;
        }
    }
    s.expText = expText(exp, g, end);
    s.previewShare = share(g, w.next->exp);
    s.nextLevel = w.next->level + 1;
    s.nextProperty = value(control2, w.next->level + 1) - value(control2, level);
    return s;
}

}  // namespace game::view::magicShop::data
