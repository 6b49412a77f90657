#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/IoLoop.h"

namespace nettest {

// Polls the loop until the condition holds or the time is up; returns the condition.
inline bool pollUntil(engine::IoLoop& loop, const std::function<bool()>& done, int timeoutMs = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        loop.pollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Polls for a while regardless, to show that nothing more happens.
inline void pollFor(engine::IoLoop& loop, int ms) {
    pollUntil(
        loop, [] { return false; }, ms);
}

}  // namespace nettest
