#pragma once
#include <functional>
#include <memory>

#include "engine/anim/DelayedCall.h"
#include "engine/text/TextField.h"

namespace game::view::component {

// A once-a-second count of seconds left into a text field, measured on the countdown clock (so it
// stays right after the frame clock stood still); "00:00:00" and the end call once nothing is left.
// The field is held weakly: a count outliving its screen writes nowhere.
class CountdownText {
public:
    CountdownText() = default;
    ~CountdownText() { stop(); }
    CountdownText(const CountdownText&) = delete;
    CountdownText& operator=(const CountdownText&) = delete;

    // The text of a number of seconds left: "h:m:ss", "00:00:00" at zero or below.
    static std::string text(int seconds);
    // Seconds left of `total` counted from `startMs` at `nowMs`, cut toward zero.
    static int left(int total, double startMs, double nowMs);

    // Starts counting `total` seconds from `startMs`; the first update comes one second later.
    void start(const engine::Ptr<engine::TextField>& field, int total, double startMs,
               std::function<void()> onEnd = {});
    void stop();
    bool running() const { return tick_ && !tick_->isComplete(); }

private:
    void tick();

    std::weak_ptr<engine::TextField> field_;
    int total_ = 0;
    double startMs_ = 0;
    std::function<void()> onEnd_;
    engine::Ptr<engine::DelayedCall> tick_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game::view::component
