#pragma once
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::scene::world {

// An enemy tile of the stage panel: the monster's portrait in the ordinary or the boss frame.
class MonsterItemRender : public engine::Sprite {
public:
    static constexpr float W = 110, H = 95;
    MonsterItemRender();
    void setData(int monsterType, int kind);
    int monsterType() const { return type_; }
    int kind() const { return kind_; }

    engine::Ptr<engine::Image> head, headBtn1, headBtn2;

private:
    int type_ = 0, kind_ = 0;
};

}  // namespace game::scene::world
