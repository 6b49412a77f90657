#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/anim/Clock.h"
#include "engine/core/IoLoop.h"
#include "engine/core/Ptr.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionTarget.h"

namespace engine {

// Cancels a timer: disconnect() (a Connection to the timer source).
using TimerHandle = Connection;

// Wall-clock timers that run independently of the frame clock: due timers fire when poll() is called
// (the main loop polls it with the sockets, also while the frame clock stands still). Timers fire in
// order of due time, then of creation; a timer made during poll() first fires at a later poll.
// An interval timer that fell behind fires once and is rescheduled one interval after now, not in a
// burst. Timers made with an owner are held weakly and are dropped once the owner is gone. An
// exception from one timer is logged and does not stop the others.
class RealTimerSource : public Pollable {
public:
    explicit RealTimerSource(Clock clock = Clock());
    ~RealTimerSource() override;
    RealTimerSource(const RealTimerSource&) = delete;
    RealTimerSource& operator=(const RealTimerSource&) = delete;

    TimerHandle setTimeout(std::function<void()> call, std::int64_t millis);
    TimerHandle setInterval(std::function<void()> call, std::int64_t millis);
    template <class T>
    TimerHandle setTimeout(const Ptr<T>& owner, std::function<void()> call, std::int64_t millis) {
        return schedule(std::move(call), millis, false, owner);
    }
    template <class T>
    TimerHandle setInterval(const Ptr<T>& owner, std::function<void()> call, std::int64_t millis) {
        return schedule(std::move(call), millis, true, owner);
    }
    void cancelAll();
    std::size_t pending() const;

    void poll() override;
    const Clock& clock() const { return clock_; }
    std::int64_t millis() const { return clock_.millis(); }

private:
    struct Timer {
        std::function<void()> call;
        Clock::TimePoint due;
        std::chrono::milliseconds interval;
        bool repeat = false;
        bool guarded = false;
        std::weak_ptr<void> owner;
    };
    // The id-keyed timer table; Connections refer to it weakly.
    class Table : public ConnectionTarget {
    public:
        bool removeById(std::uint64_t id) override { return timers.erase(id) > 0; }
        bool containsId(std::uint64_t id) const override { return timers.contains(id); }
        std::map<std::uint64_t, Timer> timers;
        std::uint64_t nextId = 1;
    };
    TimerHandle schedule(std::function<void()> call, std::int64_t millis, bool repeat,
                         std::weak_ptr<void> owner, bool guarded = true);
    TimerHandle schedule(std::function<void()> call, std::int64_t millis, bool repeat);

    Clock clock_;
    std::shared_ptr<Table> table_;
};

}  // namespace engine
