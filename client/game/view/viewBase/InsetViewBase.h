#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/text/TextField.h"

namespace engine {
class List;
}
namespace game::view::blacksmith {
class BallPane;
}
namespace game::view::blacksmith::render {
class EmbedBallItem;
class EquipContainer;
}  // namespace game::view::blacksmith::render

namespace game::view::viewBase {

// The gem tab's layout: the item list (cells sharing one selection clip) with the gem picker in its place,
// the shown item's picture, its five sockets, its name and wearer, the cost and the mount button.
class InsetViewBase : public com::view::View {
public:
    InsetViewBase();

    engine::Ptr<engine::List> list_equip;
    engine::Ptr<engine::DisplayObject> selectedAnimation;
    engine::Ptr<blacksmith::BallPane> ballPane;
    engine::Ptr<blacksmith::render::EquipContainer> equip;
    // Fields item0 to item4, the cells named "0" to "4".
    std::array<engine::Ptr<blacksmith::render::EmbedBallItem>, 5> items;
    engine::Ptr<engine::TextField> equipName, hero, heroName, spend, text_useup;
    engine::Ptr<com::components::Scale9Button> strenthenScale9Button;
};

}  // namespace game::view::viewBase
