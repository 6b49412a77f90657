#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/DisplayObjectProperties.h"
#include "engine/anim/IAnimatable.h"
#include "engine/anim/Transitions.h"
#include "engine/core/Error.h"
#include "engine/core/Ptr.h"
#include "engine/signal/Delegate.h"

namespace engine {

// Animates numeric properties from their values at the start (after the delay) to end values.
// Properties are reached by name through the target's property table (tweenPropertiesOf) or through a
// getter/setter pair. The target is held weakly: once it is gone, or is a disposed display object, the
// tween completes silently (no further steps, no callbacks), so a tween never calls into a dead object.
// Callbacks run on the frame clock; onComplete runs after the last step, then the juggler starts
// nextTween. repeatCount 0 repeats forever; reverse makes every second cycle run backwards.
class Tween : public IAnimatable {
public:
    using Callback = std::function<void()>;

    template <class T>
    Tween(const Ptr<T>& target, double time, std::string_view transition = "linear")
        : Tween(time, transition) {
        if (!target) throw Error("tween: target is null");
        target_ = target;
        hasTarget_ = true;
        targetKey_ = identityOf(target.get());
        T* raw = target.get();
        if constexpr (std::is_base_of_v<DisplayObject, T>) disposed_ = [raw] { return raw->isDisposed(); };
        resolve_ = [raw](std::string_view name) -> std::optional<Accessor> {
            const auto& table = tweenPropertiesOf<T>();
            const auto* p = table.find(name);
            if (!p) return std::nullopt;
            return Accessor{[raw, get = p->get] { return get(*raw); },
                            [raw, set = p->set](float v) { set(*raw, v); }};
        };
    }
    // A tween without a target, for getter/setter properties only.
    explicit Tween(double time, std::string_view transition = "linear");

    // Throws engine::Error when the target's table has no such property.
    Tween& animate(std::string_view property, float endValue);
    Tween& animate(std::function<float()> get, std::function<void(float)> set, float endValue);
    // Fixed start value instead of the value at the start.
    Tween& animateFromTo(std::function<void(float)> set, float from, float to);
    Tween& moveTo(float x, float y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(float s) { return animate("scaleX", s).animate("scaleY", s); }
    Tween& fadeTo(float a) { return animate("alpha", a); }

    Tween& setTransition(std::string_view name);
    Tween& setTransition(std::function<float(float)> f);
    Tween& setDelay(double seconds);
    Tween& setRepeatCount(int n) {
        repeatCount_ = n;
        return *this;
    }
    Tween& setRepeatDelay(double seconds) {
        repeatDelay_ = seconds;
        return *this;
    }
    Tween& setReverse(bool r) {
        reverse_ = r;
        return *this;
    }
    Tween& onStart(Callback f) {
        onStart_ = std::move(f);
        return *this;
    }
    Tween& onUpdate(Callback f) {
        onUpdate_ = std::move(f);
        return *this;
    }
    Tween& onRepeat(Callback f) {
        onRepeat_ = std::move(f);
        return *this;
    }
    Tween& onComplete(Callback f) {
        onComplete_ = std::move(f);
        return *this;
    }
    Tween& setNextTween(Ptr<Tween> next) {
        next_ = std::move(next);
        return *this;
    }
    const Ptr<Tween>& nextTween() const { return next_; }

    double totalTime() const { return totalTime_; }
    // Negative during the delay.
    double currentTime() const { return currentTime_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }
    float progress() const;
    bool isComplete() const override { return complete_; }
    // The value the named property goes to; NaN when it is not animated.
    float endValue(std::string_view property) const;
    // Identity of the target (see identityOf); null for a tween without a target.
    const void* targetKey() const { return targetKey_; }
    bool targetGone() const;

    void advanceTime(double seconds) override;

private:
    struct Accessor {
        std::function<float()> get;
        std::function<void(float)> set;
    };
    struct Property {
        std::string name;
        Accessor access;
        float start = std::numeric_limits<float>::quiet_NaN();
        float end = 0;
    };
    // One step; returns the time left over past the end of a cycle.
    double step(double seconds);

    std::weak_ptr<void> target_;
    bool hasTarget_ = false;
    const void* targetKey_ = nullptr;
    std::function<bool()> disposed_;
    std::function<std::optional<Accessor>(std::string_view)> resolve_;
    std::vector<Property> properties_;
    std::function<float(float)> transition_;
    double totalTime_ = 0, currentTime_ = 0, delay_ = 0, repeatDelay_ = 0;
    int repeatCount_ = 1;
    int currentCycle_ = -1;
    bool reverse_ = false;
    bool complete_ = false;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
    Ptr<Tween> next_;
};

}  // namespace engine
