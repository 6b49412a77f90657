/*
 * Formats playback events as text lines for the sink, timed from the last start on the juggler's
 * clock, or 0 without a juggler.
 */
#include "client/game/fight/BattleTrace.h"

#include <cmath>

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

namespace game::fight {

namespace {
double clockNow() {
    return com::view::ViewRuntime::hasJuggler() ? com::view::ViewRuntime::juggler().elapsedTime() : 0;
}
}  // namespace

void BattleTrace::start() {
    startTime_ = clockNow();
}

long long BattleTrace::now() {
    // Seconds become rounded milliseconds: a start at 12.5 and a clock at 13.75 give 1250.
    return std::llround((clockNow() - startTime_) * 1000);
}

void BattleTrace::event(const std::string& name, int seat, const Fields& fields) {
    if (!sink) return;
    std::string line = "t=" + std::to_string(now()) + " " + name + " seat=" + std::to_string(seat);
    for (const auto& [k, v] : fields) line += " " + k + "=" + v;
    sink(line);
}

}  // namespace game::fight
