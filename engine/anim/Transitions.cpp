/*
 * Maps names to easing curves through one constant table that serves lookup, the existence test
 * and the listing. The in and out curves are plain formulas, and the two-part curves are assembled
 * from them by combined(). The functions keep no state and do not clamp their argument.
 */
#include "engine/anim/Transitions.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {

float combined(float (*start)(float), float (*end)(float), float r) {
    return r < 0.5f ? 0.5f * start(r * 2) : 0.5f * end((r - 0.5f) * 2) + 0.5f;
}

// Sets the depth of the overshoot: with this value easeInBack dips to about -0.1 near r = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

using Entry = std::pair<std::string_view, Transitions::Function>;
// Keep the size equal to the number of rows. Too small does not compile, and too large adds
// entries with an empty name and a null function.
const std::array<Entry, 17> kTable{{
    {"linear", &Transitions::linear},
    {"easeIn", &Transitions::easeIn},
    {"easeOut", &Transitions::easeOut},
    {"easeInOut", &Transitions::easeInOut},
    {"easeOutIn", &Transitions::easeOutIn},
    {"easeInBack", &Transitions::easeInBack},
    {"easeOutBack", &Transitions::easeOutBack},
    {"easeInOutBack", &Transitions::easeInOutBack},
    {"easeOutInBack", &Transitions::easeOutInBack},
    {"easeInElastic", &Transitions::easeInElastic},
    {"easeOutElastic", &Transitions::easeOutElastic},
    {"easeInOutElastic", &Transitions::easeInOutElastic},
    {"easeOutInElastic", &Transitions::easeOutInElastic},
    {"easeInBounce", &Transitions::easeInBounce},
    {"easeOutBounce", &Transitions::easeOutBounce},
    {"easeInOutBounce", &Transitions::easeInOutBounce},
    {"easeOutInBounce", &Transitions::easeOutInBounce},
}};

}  // namespace

Transitions::Function Transitions::get(std::string_view name) {
    for (const auto& [n, f] : kTable)
        if (n == name) return f;
    throw Error("transition '" + std::string(name) + "' is not known");
}

bool Transitions::has(std::string_view name) {
    for (const auto& [n, f] : kTable)
        if (n == name) return true;
    return false;
}

// The views point at string literals, so they stay valid for the whole run.
std::vector<std::string_view> Transitions::names() {
    std::vector<std::string_view> out;
    for (const auto& e : kTable) out.push_back(e.first);
    return out;
}

float Transitions::linear(float r) {
    return r;
}
float Transitions::easeIn(float r) {
    return r * r * r;
}
// Mirror image of easeIn, equal to 1 - easeIn(1 - r); 0.5 gives 0.875.
float Transitions::easeOut(float r) {
    float i = r - 1;
    return i * i * i + 1;
}
float Transitions::easeInOut(float r) {
    return combined(easeIn, easeOut, r);
}
float Transitions::easeOutIn(float r) {
    return combined(easeOut, easeIn, r);
}

float Transitions::easeInBack(float r) {
    return r * r * ((kBack + 1) * r - kBack);
}
// Mirrors easeInBack, so it rises above 1 before settling: 0.5 gives about 1.088.
float Transitions::easeOutBack(float r) {
    float i = r - 1;
    return i * i * ((kBack + 1) * i + kBack) + 1;
}
float Transitions::easeInOutBack(float r) {
    return combined(easeInBack, easeOutBack, r);
}
float Transitions::easeOutInBack(float r) {
    return combined(easeOutBack, easeInBack, r);
}

float Transitions::easeInElastic(float r) {
    // The formula gives about -0.0005 at 0, so the end points are returned exactly.
    if (r == 0 || r == 1) return r;
    const float p = 0.3f, s = p / 4;
    float i = r - 1;
    return -std::pow(2.0f, 10 * i) * std::sin((i - s) * kTwoPi / p);
}
float Transitions::easeOutElastic(float r) {
    if (r == 0 || r == 1) return r;
    const float p = 0.3f, s = p / 4;
    // The shift s is a quarter period, which puts the sine at -1 for r = 0 and so starts the curve
    // at 0. At r = 1 the formula would leave about 1.0005, hence the early return.
    return std::pow(2.0f, -10 * r) * std::sin((r - s) * kTwoPi / p) + 1;
}
float Transitions::easeInOutElastic(float r) {
    return combined(easeInElastic, easeOutElastic, r);
}
float Transitions::easeOutInElastic(float r) {
    return combined(easeOutElastic, easeInElastic, r);
}

float Transitions::easeInBounce(float r) {
    return 1 - easeOutBounce(1 - r);
}
// Four parabolas of equal steepness that meet at height 1, with low points at 0.75, 0.9375 and
// 0.984375 after the first. For r = 0.5 the second applies: the offset is -0.125 / 2.75, giving
// 0.015625 + 0.75 = 0.765625.
float Transitions::easeOutBounce(float r) {
    const float s = 7.5625f, p = 2.75f;
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5f / p;
        return s * r * r + 0.75f;
    }
    if (r < 2.5f / p) {
        r -= 2.25f / p;
        return s * r * r + 0.9375f;
    }
    r -= 2.625f / p;
    return s * r * r + 0.984375f;
}
float Transitions::easeInOutBounce(float r) {
    return combined(easeInBounce, easeOutBounce, r);
}
float Transitions::easeOutInBounce(float r) {
    return combined(easeOutBounce, easeInBounce, r);
}

}  // namespace engine
