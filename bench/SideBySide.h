#pragma once
// Timing a piece of work against its reference in turns, in one loop of one benchmark: each pair's ratio
// of thread CPU times, so that the other programs of a loaded machine (which take the processor away
// from both halves alike) move the ratio less than they move the times.
#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// CPU seconds this thread has run.
inline double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The median of a sample with its lowest and highest values.
struct Spread {
    double median = 0, low = 0, high = 0;
};
inline Spread spreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace bench
