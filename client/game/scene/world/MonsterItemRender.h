#pragma once
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::scene::world {

// An enemy tile of the stage panel: the monster's portrait in the ordinary or the boss frame.
class MonsterItemRender : public engine::ListItemRenderer {
public:
    static constexpr float W = 110, H = 95;
    // The item: a monster type, kind 1 for the stage's boss, else 0.
    struct Entry {
        int monsterType = 0;
        int kind = 0;
    };
    MonsterItemRender();

    engine::Ptr<engine::Image> head, headBtn1, headBtn2;

protected:
    void onDataChanged() override;
};

}  // namespace game::scene::world
