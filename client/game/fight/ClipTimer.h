#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "client/spriter/SpriterClip.h"
#include "engine/anim/DelayedCall.h"

namespace game::fight {

// Hit times and ends of battle clips. A clip that lacks the animation asked for (missing art) still
// gives its hit and its end, on the frame clock at the battle speed, so that playback goes on.
class ClipTimer {
public:
    // Battle time a missing animation stands for, in milliseconds.
    static constexpr std::int32_t kFallbackMs = 600;

    // Plays the animation; false (with one warning per clip and name) when the clip lacks it.
    static bool play(const engine::Ptr<spriter::SpriterClip>& clip, const std::string& name);
    // True when `name` is the clip's current animation.
    static bool current(const spriter::SpriterClip& clip, const std::string& name);
    // `call` once at clip time `ms` of `name`. With an owner the time holds even past the end of a
    // shorter animation (a delayed call tied to the owner then stands in for the clip's callback).
    static void at(const engine::Ptr<spriter::SpriterClip>& clip, const std::string& name, std::int32_t ms,
                   std::function<void()> call, const engine::Ptr<engine::DisplayObject>& owner = nullptr);
    // `call` once at the end of `name`; the handle of the stand-in timer when the clip lacks it.
    static engine::Ptr<engine::DelayedCall> end(const engine::Ptr<spriter::SpriterClip>& clip,
                                                const std::string& name, std::function<void()> call,
                                                std::int32_t minimumMs = kFallbackMs);
    // Seconds of real time for `ms` of battle time.
    static double seconds(std::int32_t ms);
};

}  // namespace game::fight
