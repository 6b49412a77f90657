#pragma once
#include "engine/display/Sprite.h"

namespace game::base {

// The overlay that marks a selected cell; the size arguments have no effect.
class SelectIcon : public engine::Sprite {
public:
    explicit SelectIcon(float w = 0, float h = 0);
};

}  // namespace game::base
