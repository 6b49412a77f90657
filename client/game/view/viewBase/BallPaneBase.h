#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The gem picker's layout: the title, the gem grid of 100 x 100 cells three to a row sharing one selection
// clip, and the cancel button.
class BallPaneBase : public com::view::View {
public:
    static constexpr float CELL = 100;
    static constexpr int COLUMNS = 3;

    BallPaneBase();

    engine::Ptr<engine::TextField> title;
    engine::Ptr<engine::List> list_ball;
    engine::Ptr<com::components::Scale9Button> cancelScale9Button;
    engine::Ptr<engine::DisplayObject> selectedAnimation;
};

}  // namespace game::view::viewBase
