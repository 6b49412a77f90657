#pragma once

#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The skill description popup's layout: 440 x 346, the skill's icon and name, its kind and its
// description under their titles.
class SkillDesDialogBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 440, HEIGHT = 346;

    SkillDesDialogBase();

    engine::Ptr<engine::Button> icon;
    engine::Ptr<engine::TextField> skilName, skillTypeTitle, skillType, skillDesTitle, skillDes;
};

}  // namespace game::view::viewBase
