#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Everything a tween() call can set in one go.
struct TweenOptions {
    std::vector<std::pair<std::string, float>> properties;
    std::string transition = "linear";
    double delay = 0;
    int repeatCount = 1;
    double repeatDelay = 0;
    bool reverse = false;
    std::function<void()> onStart, onUpdate, onRepeat, onComplete;
};

}  // namespace engine
