#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The mercenaries tab: description, skills and traits of the selected mercenary right of its card, the
// buy button below the traits and the arrows at the ends of the list row.
class EngageViewBase : public com::view::View {
public:
    // The card is the hall's large hero card (216 x 279); the panes start at PANE_X, right of it.
    static constexpr float CARD_X = 150, CARD_Y = 80, PANE_X = 374, LIST_X = 160, LIST_Y = 456;

    EngageViewBase();

    engine::Ptr<com::components::Scale9Button> diamond_Scale9Button;
    engine::Ptr<engine::Image> diaIcon;
    std::array<engine::Ptr<engine::Button>, 3> skill;
    std::array<engine::Ptr<engine::TextField>, 3> textSkill;
    engine::Ptr<engine::TextField> text_expert, text_HabitWeapon, text_expertValue, text_HabitWeaponValue,
        text_heroInfo;

    void dispose() override;
};

}  // namespace game::view::viewBase
