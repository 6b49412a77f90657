#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Named easing functions: ratio 0..1 of the time -> ratio of the way (may overshoot for back and
// elastic). Names: linear, easeIn, easeOut, easeInOut, easeOutIn, easeInBack, easeOutBack,
// easeInOutBack, easeOutInBack, easeInElastic, easeOutElastic, easeInOutElastic, easeOutInElastic,
// easeInBounce, easeOutBounce, easeInOutBounce, easeOutInBounce.
class Transitions {
public:
    using Function = float (*)(float);
    // Throws engine::Error for an unknown name.
    static Function get(std::string_view name);
    static bool has(std::string_view name);
    static std::vector<std::string_view> names();

    static float linear(float r);
    static float easeIn(float r);
    static float easeOut(float r);
    static float easeInOut(float r);
    static float easeOutIn(float r);
    static float easeInBack(float r);
    static float easeOutBack(float r);
    static float easeInOutBack(float r);
    static float easeOutInBack(float r);
    static float easeInElastic(float r);
    static float easeOutElastic(float r);
    static float easeInOutElastic(float r);
    static float easeOutInElastic(float r);
    static float easeInBounce(float r);
    static float easeOutBounce(float r);
    static float easeInOutBounce(float r);
    static float easeOutInBounce(float r);
};

}  // namespace engine
