/*
 * Ties callbacks to a moment in a clip's animation or to its end. Where the clip is showing the
 * named animation, the clip itself normally makes the call; otherwise a juggler delay, scaled by
 * battle speed, stands in, so that a missing animation does not swallow the callback.
 */
#include "client/game/fight/ClipTimer.h"

#include <algorithm>
#include <set>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"

namespace game::fight {

// 500 ms at speed 2 gives 0.25 seconds. Negative times count as 0, and a speed of zero or less as
// 1.
double ClipTimer::seconds(std::int32_t ms) {
    const double speed = game::common::Constants::speed > 0 ? game::common::Constants::speed : 1;
    return std::max(0, ms) / 1000.0 / speed;
}

bool ClipTimer::current(const spriter::SpriterClip& clip, const std::string& name) {
    return clip.animation() && clip.animation()->name == name;
}

bool ClipTimer::play(const engine::Ptr<spriter::SpriterClip>& clip, const std::string& name) {
    if (!clip) return false;
    clip->play(name);
    if (current(*clip, name)) return true;
    // The set lasts for the whole run, so each clip and animation pair is warned about once.
    static std::set<std::string> warned;
    const std::string key = clip->name() + "/" + name;
    if (warned.insert(key).second)
        engine::log::warn("[battle] clip '" + clip->name() + "' has no animation '" + name + "'");
    return false;
}

void ClipTimer::at(const engine::Ptr<spriter::SpriterClip>& clip, const std::string& name, std::int32_t ms,
                   std::function<void()> call, const engine::Ptr<engine::DisplayObject>& owner) {
    if (!clip || !call) return;
    const bool shown = current(*clip, name);
    // A clip's callback is cut to its animation's length; the owner's timer keeps the time asked for.
    if (shown && !(owner && ms > clip->animation()->length)) {
        // The clip gets the plain milliseconds; only the juggler paths below divide by the speed.
        clip->addCallback(std::move(call), ms);
        return;
    }
    if (!com::view::ViewRuntime::hasJuggler()) return;
    if (owner)
        com::view::ViewRuntime::juggler().delayCall(owner, std::move(call), seconds(ms));
    else
        com::view::ViewRuntime::juggler().delayCall(clip, std::move(call), seconds(ms));
}

// A DelayedCall comes back only from the fallback timer. Null can mean that the call now hangs on
// animationComplete, so it does not by itself signal failure. The fallback waits at least
// kFallbackMs, or minimumMs if that is longer.
engine::Ptr<engine::DelayedCall> ClipTimer::end(const engine::Ptr<spriter::SpriterClip>& clip,
                                                const std::string& name, std::function<void()> call,
                                                std::int32_t minimumMs) {
    if (!clip || !call) return nullptr;
    if (current(*clip, name)) {
        clip->animationComplete.addOnce([call = std::move(call)](spriter::SpriterClip&) { call(); });
        return nullptr;
    }
    if (!com::view::ViewRuntime::hasJuggler()) return nullptr;
    return com::view::ViewRuntime::juggler().delayCall(clip, std::move(call),
                                                       seconds(std::max(minimumMs, kFallbackMs)));
}

}  // namespace game::fight
