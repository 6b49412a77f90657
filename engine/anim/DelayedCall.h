#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/IAnimatable.h"
#include "engine/core/Error.h"
#include "engine/core/Ptr.h"
#include "engine/display/DisplayObject.h"
#include "engine/signal/Delegate.h"

namespace engine {

// Calls a function after a delay on the frame clock, once or repeatedly (repeatCount 0 = forever).
// A delay of 0 runs at the next advance, never at once. cancel() stops it for good; the juggler drops
// it at its next advance. Made with an owner, it is held weakly and completes silently once the owner
// is gone or is a disposed display object.
class DelayedCall : public IAnimatable {
public:
    DelayedCall(std::function<void()> call, double delay);
    template <class T>
    DelayedCall(const Ptr<T>& owner, std::function<void()> call, double delay)
        : DelayedCall(std::move(call), delay) {
        if (!owner) throw Error("delayed call: owner is null");
        owner_ = owner;
        hasOwner_ = true;
        ownerKey_ = identityOf(owner.get());
        if constexpr (std::is_base_of_v<DisplayObject, T>) {
            T* raw = owner.get();
            disposed_ = [raw] { return raw->isDisposed(); };
        }
    }

    DelayedCall& setRepeatCount(int n) {
        repeatCount_ = n;
        return *this;
    }
    int repeatCount() const { return repeatCount_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    void cancel() { complete_ = true; }
    bool isComplete() const override { return complete_; }
    const void* ownerKey() const { return ownerKey_; }

    void advanceTime(double seconds) override;

private:
    std::function<void()> call_;
    double totalTime_;
    double currentTime_ = 0;
    int repeatCount_ = 1;
    bool complete_ = false;
    std::weak_ptr<void> owner_;
    bool hasOwner_ = false;
    const void* ownerKey_ = nullptr;
    std::function<bool()> disposed_;
};

}  // namespace engine
