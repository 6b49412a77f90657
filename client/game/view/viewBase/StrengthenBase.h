#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace engine {
class List;
}
namespace game::view::blacksmith {
class StonePane;
}
namespace game::view::blacksmith::render {
class EquipContainer;
}

namespace game::view::viewBase {

// The strengthen tab's layout: the item grid (cells sharing one selection clip) with the stone picker in
// its place, the chosen item's slot, three stone slots, the item's lines with their backs, the rate, the
// costs, the wearer, the cool-down and the strengthen button.
class StrengthenBase : public com::view::View {
public:
    StrengthenBase();

    engine::Ptr<engine::List> list_bag;
    engine::Ptr<engine::DisplayObject> selectedAnimation;
    engine::Ptr<blacksmith::StonePane> stonePane;
    engine::Ptr<blacksmith::render::EquipContainer> equip;
    // stone0, stone1, stone2.
    std::array<engine::Ptr<blacksmith::render::EquipContainer>, 3> stones;
    engine::Ptr<com::components::Scale9Button> strenthenScale9Button;
    engine::Ptr<engine::TextField> nameLabel, attack, hp, addAttack, addHp, successRatioLabel, spend1, spend2,
        text_useup, hero, heroName, heroTime;
    engine::Ptr<engine::Scale9Image> bgImage0, bgImage1;
    engine::Ptr<engine::Image> coin, diamond;
};

}  // namespace game::view::viewBase
