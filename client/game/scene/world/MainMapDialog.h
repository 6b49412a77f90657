#pragma once
#include "client/game/scene/world/MapBase.h"

namespace game::scene::world {

// The main-line chapter map: opens on the chapter of the progress unless left on another one, and
// cannot page beyond the progress chapter.
class MainMapDialog : public MapBase {
public:
    inline static bool _isCache = false;
    int currentPage = 0;

    void show() override;
    void hide() override;
    void changePage(const std::string& type) override;
    std::string mapKind() const override { return "MainMapDialog"; }
};

}  // namespace game::scene::world
