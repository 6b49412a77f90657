/*
 * Keeps timers in a shared table keyed by increasing id and runs the due ones when poll() is
 * called. Each poll first collects the due ids, then looks every one up again before firing,
 * because an earlier callback may have changed the table. Handles refer to the table weakly, and
 * poll() holds it strongly while it runs.
 */
#include "engine/anim/RealTimerSource.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

RealTimerSource::RealTimerSource(Clock clock) : clock_(std::move(clock)), table_(std::make_shared<Table>()) {}

RealTimerSource::~RealTimerSource() {
    // A running poll() may still own the table, so releasing it is not enough: clearing it stops
    // the remaining due timers from firing.
    table_->timers.clear();
}

TimerHandle RealTimerSource::setTimeout(std::function<void()> call, std::int64_t millis) {
    return schedule(std::move(call), millis, false);
}

TimerHandle RealTimerSource::setInterval(std::function<void()> call, std::int64_t millis) {
    return schedule(std::move(call), millis, true);
}

TimerHandle RealTimerSource::schedule(std::function<void()> call, std::int64_t millis, bool repeat) {
    // guarded is false here, so poll() does not mistake the empty owner for one that has died.
    return schedule(std::move(call), millis, repeat, {}, false);
}

TimerHandle RealTimerSource::schedule(std::function<void()> call, std::int64_t millis, bool repeat,
                                      std::weak_ptr<void> owner, bool guarded) {
    if (!call) throw Error("timer: function is empty");
    if (guarded && owner.expired()) throw Error("timer: owner is null");
    // Negative delays count as zero, which makes the timer due at the next poll.
    auto interval = std::chrono::milliseconds(std::max<std::int64_t>(0, millis));
    std::uint64_t id = table_->nextId++;
    table_->timers[id] =
        Timer{std::move(call), clock_.now() + interval, interval, repeat, guarded, std::move(owner)};
    return TimerHandle(std::weak_ptr<ConnectionTarget>(table_), id);
}

void RealTimerSource::cancelAll() {
    table_->timers.clear();
}

std::size_t RealTimerSource::pending() const {
    return table_->timers.size();
}

void RealTimerSource::poll() {
    auto table = table_;  // a timer may destroy this source
    const auto now = clock_.now();
    std::vector<std::pair<Clock::TimePoint, std::uint64_t>> due;
    for (auto& [id, t] : table->timers)
        if (t.due <= now) due.emplace_back(t.due, id);
    // Pairs compare by due time and then by id, so equal times fire in order of creation.
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = table->timers.find(id);
        if (it == table->timers.end()) continue;  // cancelled by an earlier timer
        Timer& t = it->second;
        // Holds the owner until the callback has returned, even if the callback drops the last
        // other reference.
        std::shared_ptr<void> hold;
        if (t.guarded) {
            hold = t.owner.lock();
            if (!hold) {
                table->timers.erase(it);
                continue;
            }
        }
        // The entry may be erased before or during the call, so a copy of the function is run.
        std::function<void()> call = t.call;
        if (t.repeat) {
            t.due += std::max(t.interval, std::chrono::milliseconds(1));
            // A timer due at 100 with interval 50, polled at 270, moves to 150, which is already
            // past, and so to 320. The minimum of 1 ms keeps a zero interval from staying due.
            if (t.due <= now) t.due = now + std::max(t.interval, std::chrono::milliseconds(1));
        } else {
            table->timers.erase(it);
        }
        try {
            call();
        } catch (const std::exception& e) {
            log::error(std::string("timer: ") + e.what());
        }
    }
}

}  // namespace engine
