#pragma once
#include <vector>

namespace game::view::luckyStar {

// The stepping light of the wheel for a prize at position p (1 to 20): one full circuit from cell 0,
// then on to cell p - 1, then one step that only ticks and opens the reveal. The last six steps wait
// 0.3 s each, the earlier ones 0.1 s (the first runs at once).
class LightRun {
public:
    static constexpr int TOTAL_COUNT = 20;
    static constexpr double FAST = 0.1, SLOW = 0.3;
    static constexpr int SLOW_STEPS = 6;

    struct Step {
        int cell;     // the cell lit, or -1 for the closing step (tick and reveal)
        double wait;  // seconds after the previous step
    };

    // Steps 1 to 21 + p.
    static std::vector<Step> steps(int pos);
    // From the reply to the reveal: 3.2 + 0.1 × p seconds.
    static double duration(int pos);
    // The wait before step k (1-based) of a run for p.
    static double waitBefore(int k, int pos);
};

}  // namespace game::view::luckyStar
