/*
 * Computes the wheel light's timetable as plain data, with no timers.
 */
#include "client/game/view/luckyStar/LightRun.h"

namespace game::view::luckyStar {

double LightRun::waitBefore(int k, int pos) {
    if (k <= 1) return 0;
    // For pos 1 there are 22 steps, and those from 17 on are slow: 15 × 0.1 + 6 × 0.3 = 3.3 s.
    return k >= TOTAL_COUNT + pos + 2 - SLOW_STEPS ? SLOW : FAST;
}

std::vector<LightRun::Step> LightRun::steps(int pos) {
    std::vector<Step> out;
    const int moves = TOTAL_COUNT + pos;
    for (int k = 1; k <= moves + 1; ++k)
        out.push_back({k <= moves ? (k - 1) % TOTAL_COUNT : -1, waitBefore(k, pos)});
    return out;
}

double LightRun::duration(int pos) {
    double total = 0;
    for (const auto& s : steps(pos)) total += s.wait;
    return total;
}

}  // namespace game::view::luckyStar
