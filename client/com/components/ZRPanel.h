#pragma once
#include "client/com/components/ZRSprite.h"

namespace com::components {

// A ZRSprite whose background is the tiled panel background, taking touches, at the back.
class ZRPanel : public ZRSprite {
public:
    ZRPanel();
};

}  // namespace com::components
