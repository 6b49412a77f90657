/*
 * Lays out the skill popup on a framed plate, with the texts stacked under the icon and name. The
 * constructor sets no wording; three of the texts are registered for lookup by name.
 */
#include "client/game/view/viewBase/SkillDesDialogBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

SkillDesDialogBase::SkillDesDialogBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    icon = L::button("ui_jinengkuangdi01", 30, 30, 46, 46);
    skilName = L::text(90, 34, 320, 36, 28, 0xFFFF00, engine::HAlign::Center);
    skillTypeTitle = L::text(30, 96, 120, 30, 22, 0xFFFFFF, engine::HAlign::Left);
    skillType = L::text(150, 96, 260, 30, 22, 0x00FF00, engine::HAlign::Left);
    skillDesTitle = L::text(30, 136, 380, 30, 22, 0xFFFFFF, engine::HAlign::Left);
    // The box ends at 170 + 150 = 320, within the height of 346, and wraps longer text over
    // several lines.
    skillDes = L::text(30, 170, 380, 150, 22, 0xFFFFFF, engine::HAlign::Left);
    skillDes->setMultiline(true);
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             icon, skilName, skillTypeTitle, skillType, skillDesTitle, skillDes})
        addChild(c);
    // The icon and both titles are not registered, so they are reached through their members.
    registerField("skilName", skilName);
    registerField("skillType", skillType);
    registerField("skillDes", skillDes);
}

}  // namespace game::view::viewBase
