#pragma once
#include <memory>

#include "client/game/net/data/vo/AttainInfo.h"
#include "client/spriter/SpriterClip.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {
class ListItemRenderBase;
}

namespace game::view::achievement {

// The banner at the bottom of the screen that announces a reached achievement with its name,
// description and reward, over its glow; it goes at the first touch or after three seconds.
class TipAchievement : public engine::Sprite {
public:
    static constexpr double SECONDS = 3;
    static constexpr const char* EFFECT = "effect_018";
    static constexpr const char* SOUND = "chengjiu";

    // Plays the banner's sound.
    TipAchievement();
    // Puts a popup for the entry on top of the stage; null without a stage.
    static std::shared_ptr<TipAchievement> open(
        const std::shared_ptr<game::net::data::vo::AttainInfo>& entry);
    void close();
    void dispose() override;

    const engine::Ptr<viewBase::ListItemRenderBase>& skin() const { return skin_; }
    const engine::Ptr<spriter::SpriterClip>& effect() const { return effect_; }

private:
    bool closed_ = false;
    engine::Ptr<viewBase::ListItemRenderBase> skin_;
    engine::Ptr<spriter::SpriterClip> effect_;
};

}  // namespace game::view::achievement
