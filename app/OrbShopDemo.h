#pragma once
#include "app/RegisteredViews.h"

namespace app {

// The orb, lucky-star and shop dialogs as demo views: opened without a server, fed with sample replies
// and sample orbs so that each shows its filled state. What they change of the player model is put
// back once the view stands.
class OrbShopDemo {
public:
    OrbShopDemo() = delete;
    static void add(RegisteredViews& views);
};

}  // namespace app
