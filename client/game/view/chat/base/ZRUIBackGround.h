#pragma once
#include "client/com/components/ZRSprite.h"

namespace game::view::chat::base {

// A tiled background: 5 x 6 overlapping tiles that together cover more than the design space on every
// side. The tiles take touches when isTouchable was set at building.
class ZRUIBackGround : public com::components::ZRSprite {
public:
    static constexpr int COLUMNS = 5, ROWS = 6;
    inline static bool isTouchable = false;

    ZRUIBackGround();
};

}  // namespace game::view::chat::base
