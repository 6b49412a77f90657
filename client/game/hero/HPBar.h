#pragma once
#include "engine/anim/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::hero {

// A unit's life bar: background, a trail that follows the bar in one second, and the bar.
class HPBar : public engine::Sprite {
public:
    HPBar();
    // A value outside 0..1 is ignored.
    void setProgress(double value);
    double progress() const { return progress_; }
    float fullWidth() const { return fullWidth_; }
    void dispose() override;

private:
    engine::Ptr<engine::Image> background_, trail_, bar_;
    float fullWidth_ = 0;
    double progress_ = 1;
};

}  // namespace game::hero
