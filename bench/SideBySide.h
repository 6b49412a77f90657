#pragma once
// Timing a piece of work against its reference in turns, in one loop of one benchmark: each pair's ratio
// of times, so that the other programs of a loaded machine (which take the processor away from both
// halves alike) move the ratio less than they move the times. Thread CPU time counts the work of one
// thread only; work spread over threads is timed on the wall clock, as the player waits for it.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

// Seconds on a steady clock.
inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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
