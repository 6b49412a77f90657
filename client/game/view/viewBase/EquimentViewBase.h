#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The equipment tab's layout: the skill column, the 2 x 2 slot grids of items and of potions, power,
// the experience bar, the auto-equip and details buttons and the title slot.
class EquimentViewBase : public com::view::View {
public:
    static constexpr float BAR_W = 160, BAR_H = 21;
    // The middle skill's y; the others stack above and below it.
    static constexpr float SKILL_MID_Y = 225;

    EquimentViewBase();

    engine::Ptr<engine::List> list_equip, list_exp;
    engine::Ptr<engine::TextField> figthNum, expTxt;
    engine::Ptr<engine::Sprite> expBar;
    engine::Ptr<com::components::Scale9Button> zbBtn_Scale9Button, ziliao_Scale9Button;
    std::array<engine::Ptr<engine::Button>, 3> skill;
    std::array<engine::Ptr<engine::TextField>, 3> textSkill;
    engine::Ptr<engine::Sprite> view_icon;
    engine::Ptr<engine::Button> btn_equip;
    engine::Ptr<engine::Image> cion_equip, tag_add;

protected:
    // The experience bar's fill inside `expBar`.
    engine::Ptr<engine::Image> fill_;
};

}  // namespace game::view::viewBase
