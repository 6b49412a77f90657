#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/ScrollContainer.h"

namespace game::view::viewBase {

// The swallow tab: the owned orbs three across on the left, the target before and after on the right
// with its experience bars, stat values and coin cost.
class MagicSwallowViewBase : public com::view::View {
public:
    static constexpr float BAR_LENGTH = 273;
    MagicSwallowViewBase();

    engine::Ptr<engine::ScrollContainer> list_Swall;
    engine::Ptr<com::components::Scale9Button> Select_Scale9Button, ok_Scale9Button, cancel_Scale9Button;
    engine::Ptr<engine::Image> selectIcon, selectIcon1, SelectQuality, SelectQuality1;
    engine::Ptr<engine::TextField> text_Lv1, text_Lv2, text_attack1, text_attack2, text_currentProperty,
        text_nextProperty, text_currentExp, text_money, text_useup;
    engine::Ptr<engine::Sprite> currentExpBar, nextExpBar;
};

}  // namespace game::view::viewBase
