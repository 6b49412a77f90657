#pragma once
#include "client/game/fight/FloatingLabel.h"

namespace game::fight {

// The "crit" label: the image "baoji" rising and fading.
class BaojiAnimation : public FloatingLabel {
public:
    void init();
    // Shows it for the unit on `seat` at (x, y) of the effect layer.
    static void show(int seat, float x, float y);
};

}  // namespace game::fight
