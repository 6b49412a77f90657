#include "engine/anim/DelayedCall.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMaxCallsPerAdvance = 1000;
}  // namespace

DelayedCall::DelayedCall(std::function<void()> call, double delay)
    : call_(std::move(call)), totalTime_(std::max(0.0, delay)) {
    if (!call_) throw Error("delayed call: function is empty");
}

void DelayedCall::advanceTime(double seconds) {
    if (complete_) return;
    currentTime_ += seconds;
    for (int i = 0; i < kMaxCallsPerAdvance && !complete_ && currentTime_ >= totalTime_; ++i) {
        std::shared_ptr<void> hold;
        if (hasOwner_) {
            hold = owner_.lock();
            if (!hold || (disposed_ && disposed_())) {
                complete_ = true;
                return;
            }
        }
        if (repeatCount_ == 1)
            complete_ = true;  // before the call, which may look at or re-add this call
        else if (repeatCount_ > 1)
            --repeatCount_;
        currentTime_ -= totalTime_;
        // Keep the function alive even if the call replaces it.
        auto call = call_;
        call();
        // A zero period fires once per advance.
        if (totalTime_ <= 0) {
            currentTime_ = 0;
            break;
        }
    }
}

}  // namespace engine
