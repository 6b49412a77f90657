#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One row of the arena ranking: the place at txt_1, portrait, name on its shade, power and the fight
// button.
class RankItemViewBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 700;
    static constexpr float HEIGHT = 98;
    RankItemViewBase();

    engine::Ptr<engine::TextField> txt_1;
    engine::Ptr<arena::ArenaCreateNameRender> hero_icon;
    engine::Ptr<engine::TextField> txt_2;
    engine::Ptr<engine::TextField> txt_3;
    engine::Ptr<engine::TextField> txt_4;
    engine::Ptr<com::components::Scale9Button> btn_Scale9Button;
    engine::Ptr<engine::Scale9Image> bgImage;
};

}  // namespace game::view::viewBase
