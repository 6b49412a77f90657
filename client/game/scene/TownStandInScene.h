#pragma once
#include <string>
#include <vector>

#include "client/com/scene/BaseScene.h"
#include "engine/core/Ptr.h"

namespace engine {
class TextField;
}

namespace game::scene {

// Where the retrieve-all reply leads until the town is built: it shows the player's values.
class TownStandInScene : public com::scene::BaseScene {
public:
    void init() override;
    void show() override;
    // The lines on the screen, top to bottom.
    std::vector<std::string> lines() const;

private:
    std::vector<engine::Ptr<engine::TextField>> texts_;
};

}  // namespace game::scene
