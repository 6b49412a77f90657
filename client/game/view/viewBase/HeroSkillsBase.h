#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The hero card popup: portrait with quality frame and job icon, name, job and usual weapon, a column of
// three skill buttons with their names, and the hero's description.
class HeroSkillsBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 400, HEIGHT = 600;
    static constexpr float SKILL_X = 150, NAME_DROP = 7;

    HeroSkillsBase();

    engine::Ptr<engine::Image> heroIcon, quality, jobIcon;
    engine::Ptr<engine::TextField> text_heroName;
    engine::Ptr<engine::Button> heroSkill_0, heroSkill_1, heroSkill_2;
    engine::Ptr<engine::TextField> textSkill_0, textSkill_1, textSkill_2;
    engine::Ptr<engine::TextField> text_expert, text_expertValue, text_HabitWeapon, text_HabitWeaponValue;
    engine::Ptr<engine::TextField> text_heroInfo;

    engine::Ptr<engine::Button> skillButton(int i) const;
    engine::Ptr<engine::TextField> skillName(int i) const;
};

}  // namespace game::view::viewBase
