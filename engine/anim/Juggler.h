#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/DelayedCall.h"
#include "engine/anim/IAnimatable.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenOptions.h"
#include "engine/core/Ptr.h"

namespace engine {

// The frame clock's list of animatables. It holds them strongly until they complete or are removed;
// adding one twice is a no-op. Tweens and delayed calls hold their targets weakly (see Tween), and an
// animatable that is also a display object is dropped once it is disposed, so nothing here calls into
// a disposed object. Objects added during an advance are first advanced at the next one. An animatable
// that throws (anything) is dropped with one logged error, and the others go on. Jugglers nest (a juggler
// is animatable).
class Juggler : public IAnimatable {
public:
    void add(const Ptr<IAnimatable>& object);
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    // Removes everything.
    void purge();

    // Tweens of that target (by identityOf).
    template <class T>
    void removeTweens(const T* target) {
        removeTweensOf(identityOf(target));
    }
    template <class T>
    bool containsTweens(const T* target) const {
        return containsTweensOf(identityOf(target));
    }
    // Delayed calls made with that owner.
    template <class T>
    void removeDelayedCalls(const T* owner) {
        removeDelayedCallsOf(identityOf(owner));
    }
    // Every delayed call.
    void removeDelayedCalls();

    // Runs `call` after `delay` seconds; the handle cancels it (handle->cancel() or remove(handle)).
    Ptr<DelayedCall> delayCall(std::function<void()> call, double delay);
    template <class T>
    Ptr<DelayedCall> delayCall(const Ptr<T>& owner, std::function<void()> call, double delay) {
        auto d = std::make_shared<DelayedCall>(owner, std::move(call), delay);
        add(d);
        return d;
    }
    // Makes, fills and adds a tween of the named properties.
    template <class T>
    Ptr<Tween> tween(const Ptr<T>& target, double time, const TweenOptions& spec) {
        auto t = std::make_shared<Tween>(target, time, spec.transition);
        for (const auto& [name, value] : spec.properties) t->animate(name, value);
        t->setDelay(spec.delay)
            .setRepeatCount(spec.repeatCount)
            .setRepeatDelay(spec.repeatDelay)
            .setReverse(spec.reverse);
        if (spec.onStart) t->onStart(spec.onStart);
        if (spec.onUpdate) t->onUpdate(spec.onUpdate);
        if (spec.onRepeat) t->onRepeat(spec.onRepeat);
        if (spec.onComplete) t->onComplete(spec.onComplete);
        add(t);
        return t;
    }

    // Seconds advanced so far.
    double elapsedTime() const { return elapsed_; }
    std::size_t size() const;
    // Slots held, finished ones included until the advance that finished them ends.
    std::size_t slotCount() const { return entries_.size(); }
    void advanceTime(double seconds) override;

private:
    struct Entry {
        Ptr<IAnimatable> object;
        const DisplayObject* display = nullptr;  // set when the animatable is also a display object
    };
    void removeTweensOf(const void* key);
    bool containsTweensOf(const void* key) const;
    void removeDelayedCallsOf(const void* key);
    void removeIf(const std::function<bool(IAnimatable&)>& pred);
    void compact();

    std::vector<Entry> entries_;
    double elapsed_ = 0;
    int advancing_ = 0;
    // Expires with the juggler: an advance stops at once when a callback destroyed it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
