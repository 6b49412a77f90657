#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Monotonic time since the clock was made. The time source is injectable so that tests can step it.
class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Source = std::function<TimePoint()>;

    Clock() : Clock(Source{}) {}
    explicit Clock(Source source) : source_(std::move(source)), start_(now()) {}

    TimePoint now() const { return source_ ? source_() : std::chrono::steady_clock::now(); }
    // Whole milliseconds since the clock was made.
    std::int64_t millis() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now() - start_).count();
    }
    double seconds() const { return std::chrono::duration<double>(now() - start_).count(); }

private:
    Source source_;
    TimePoint start_;
};

}  // namespace engine
