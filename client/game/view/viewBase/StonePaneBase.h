#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The stone picker's layout: the title, the stone grid of 100 x 100 cells three to a row sharing one
// selection clip, and the cancel button.
class StonePaneBase : public com::view::View {
public:
    static constexpr float CELL = 100, GAP = 5;
    static constexpr int COLUMNS = 3;

    StonePaneBase();

    engine::Ptr<engine::TextField> title;
    engine::Ptr<engine::List> list_stone;
    engine::Ptr<com::components::Scale9Button> cancelScale9Button;
    engine::Ptr<engine::DisplayObject> selectedAnimation;
};

}  // namespace game::view::viewBase
