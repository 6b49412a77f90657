#pragma once
#include <memory>

#include "client/game/net/data/vo/AttainInfo.h"
#include "engine/display/Sprite.h"

namespace game::view::achievement {

// The banner at the bottom of the screen that announces a reached achievement with its name,
// description and reward; it goes at the first touch or after three seconds.
class TipAchievement : public engine::Sprite {
public:
    static constexpr double SECONDS = 3;
    // Puts a popup for the entry on top of the stage; null without a stage.
    static std::shared_ptr<TipAchievement> open(
        const std::shared_ptr<game::net::data::vo::AttainInfo>& entry);
    void close();

private:
    bool closed_ = false;
};

}  // namespace game::view::achievement
