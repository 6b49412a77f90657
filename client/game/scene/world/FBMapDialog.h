#pragma once
#include "client/game/scene/world/MapBase.h"

namespace game::scene::world {

// The dungeon chapter map: every dungeon chapter can be viewed; each showing clears the dungeon marker.
class FBMapDialog : public MapBase {
public:
    inline static bool _isCache = false;
    int currentPage = 0;

    void show() override;
    void hide() override;
    std::string mapKind() const override { return "FBMapDialog"; }
};

}  // namespace game::scene::world
