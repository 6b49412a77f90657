#pragma once
#include "client/game/view/viewBase/MonsterItemRenderBase.h"

namespace game::scene::world {

// An enemy tile of the stage panel: the monster's portrait in the ordinary or the boss frame.
class MonsterItemRender : public view::viewBase::MonsterItemRenderBase {
public:
    // The item: a monster type, kind 1 for the stage's boss, else 0.
    struct Entry {
        int monsterType = 0;
        int kind = 0;
    };

protected:
    void onDataChanged() override;
};

}  // namespace game::scene::world
