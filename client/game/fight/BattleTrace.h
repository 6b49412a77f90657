#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game::fight {

// One line per playback event, "t=MS EVENT seat=N key=value ...", MS the frame-clock time since the
// playback started. Quiet unless a sink is set.
class BattleTrace {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    inline static std::function<void(const std::string&)> sink;

    // The playback starts now (the zero of the times).
    static void start();
    static bool on() { return static_cast<bool>(sink); }
    static void event(const std::string& name, int seat, const Fields& fields = {});
    static long long now();

private:
    inline static double startTime_ = 0;
};

}  // namespace game::fight
