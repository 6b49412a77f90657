#pragma once
#include "engine/core/Ptr.h"

namespace engine {
class DisplayObject;
}

namespace game::view::arena {

// The arena screens filled with made-up replies, for showing a screen alone (no server): the ranking,
// the reports, the exchange and the rival card.
class ArenaDemo {
public:
    ArenaDemo() = delete;
    static engine::Ptr<engine::DisplayObject> ranking();
    static engine::Ptr<engine::DisplayObject> reports();
    static engine::Ptr<engine::DisplayObject> exchange();
    static engine::Ptr<engine::DisplayObject> rules();
    static engine::Ptr<engine::DisplayObject> rivalCard();
};

}  // namespace game::view::arena
