#pragma once
#include "engine/anim/DelayedCall.h"
#include "engine/display/Sprite.h"

namespace game::fight {

// A hit label: rises 80 units in 0.3 s, holds 0.5 s, rises 40 more while fading in 0.3 s, then removes
// itself. Real time, whatever the battle speed.
class FloatingLabel : public engine::Sprite {
public:
    // Starts the rise; `content` is the shown child (scaled from 0 when `grow`).
    void rise(const engine::Ptr<engine::DisplayObject>& content, bool grow);
    void dispose() override;

private:
    engine::Ptr<engine::DisplayObject> content_;
    engine::Ptr<engine::DelayedCall> hold_;
};

}  // namespace game::fight
