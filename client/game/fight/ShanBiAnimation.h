#pragma once
#include "client/game/fight/FloatingLabel.h"

namespace game::fight {

// The "dodge" label: the image "shanbi" rising and fading.
class ShanBiAnimation : public FloatingLabel {
public:
    void init();
    // Shows it for the unit on `seat` at (x, y) of the effect layer.
    static void show(int seat, float x, float y);
};

}  // namespace game::fight
