#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::heroHall::render {
class HeroStatRows;
}

namespace game::view::viewBase {

// The star-rise tab's layout: the soul bar with its count, the price, the star-rise and get buttons and the
// stat rows.
class HeroRisingStarViewBase : public com::view::View {
public:
    static constexpr float BAR_W = 273, BAR_H = 38;

    HeroRisingStarViewBase();

    engine::Ptr<com::components::Scale9Button> sxBtn_Scale9Button, addbtn_Scale9Button;
    engine::Ptr<engine::TextField> text_coin, text_coinValue, txt_percent;
    engine::Ptr<engine::Sprite> bar;
    engine::Ptr<heroHall::render::HeroStatRows> stats;
};

}  // namespace game::view::viewBase
