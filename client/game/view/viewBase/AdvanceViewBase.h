#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::heroHall::render {
class HeroStatRows;
}

namespace game::view::viewBase {

// The quality-advance tab's layout: the names and grades now and next, the material slot with its count
// and price, the advance button, the top-quality tip, the lock and the stat rows.
class AdvanceViewBase : public com::view::View {
public:
    AdvanceViewBase();

    engine::Ptr<com::components::Scale9Button> advanceBtn_Scale9Button;
    engine::Ptr<engine::Button> bg_but;
    engine::Ptr<engine::Image> icon, quality, gold, lock;
    engine::Ptr<engine::TextField> advanceNumTitle, advanceNum, advanceGlodTitle, advanceGlod, maxTis2;
    engine::Ptr<engine::TextField> hero_name0, hero_name1, hero_jie0, hero_jie1;
    engine::Ptr<heroHall::render::HeroStatRows> stats;
};

}  // namespace game::view::viewBase
