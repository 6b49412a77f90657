#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {

// The draw tab: five level buttons joined by arrows, the automatic draw, the result grid and the sell
// and take-all buttons.
class MagicObrGetViewBase : public com::view::View {
public:
    static constexpr float GRID_X = 20, GRID_Y = 110;
    MagicObrGetViewBase();

    engine::Ptr<engine::Sprite> list_orb;
    engine::Ptr<com::components::Scale9Button> sell_Scale9Button, complete_Scale9Button;
    engine::Ptr<engine::Button> btn_automatic;
    engine::Ptr<engine::Image> up_1, up_2, up_3, up_4;
    engine::Ptr<engine::Image> arrow(int k) const;
};

}  // namespace game::view::viewBase
