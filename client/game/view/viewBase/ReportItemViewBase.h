#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One arena battle report: the victory and defeat marks in one place, the opponent's portrait, name on
// its shade and power, and the revenge button.
class ReportItemViewBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 700;
    static constexpr float HEIGHT = 88;
    ReportItemViewBase();

    engine::Ptr<engine::Sprite> slSprite, sbSprite;
    engine::Ptr<engine::TextField> txt_1, txt_2;
    engine::Ptr<arena::ArenaCreateNameRender> hero_icon;
    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<com::components::Scale9Button> btn_Scale9Button;
};

}  // namespace game::view::viewBase
