#pragma once
#include <memory>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/signal/Signal.h"

namespace spriter {
class SpriterClip;
}

namespace game::view::battle {

// The versus intro before the playback: the clip "effect_003" once at the centre of the visible
// screen, with the sound "vs"; onComplete carries the intro when the clip has run, and the clip goes.
class VSEntify : public std::enable_shared_from_this<VSEntify> {
public:
    static constexpr const char* CLIP = "effect_003";

    // Plays at once in `container` (the battle's effect layer, which may be scrolled). The caller keeps
    // the intro until onComplete.
    static std::shared_ptr<VSEntify> create(const engine::Ptr<engine::DisplayObjectContainer>& container,
                                            bool withSound = true);

    engine::Signal<VSEntify&> onComplete;
    const engine::Ptr<spriter::SpriterClip>& clip() const { return clip_; }

private:
    void play(const engine::Ptr<engine::DisplayObjectContainer>& container, bool withSound);

    engine::Ptr<spriter::SpriterClip> clip_;
};

}  // namespace game::view::battle
