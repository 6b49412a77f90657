/*
 * Builds the description, skill and trait panes, the buy button and the two list arrows, most of
 * them placed relative to PANE_X, LIST_X and LIST_Y. The card and the list themselves are not
 * created here; the constants only leave room for them. Fields are registered by name, the skill
 * rows with their index appended, and dispose releases the skill buttons before the base view.
 */
#include "client/game/view/viewBase/EngageViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EngageViewBase::EngageViewBase() : View(false) {
    addChild(L::image("ui_yingxiongjianjie_xiaotaitou_wenzi", PANE_X, 84));
    text_heroInfo = L::text(PANE_X, 136, 460, 90, 24, 0xFFFFFF, engine::HAlign::Left);
    addChild(text_heroInfo);
    addChild(L::image("ui_jineng_xiaotaitou_wenzi", PANE_X, 232));
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows start at 286, 338 and 390. The name is set 6 lower than its button.
        const float y = 286 + 52 * static_cast<float>(i);
        skill[i] = L::button("ui_jinengkuangdi01", PANE_X + 10, y);
        addChild(skill[i]);
        textSkill[i] = L::text(PANE_X + 56, y + 6, 180, 28, 20, 0xFFFFFF, engine::HAlign::Center);
        addChild(textSkill[i]);
        registerField("skill_" + std::to_string(i), skill[i]);
        registerField("textSkill_" + std::to_string(i), textSkill[i]);
    }
    addChild(L::image("ui_yingxiongtexing_xiaotaitou_wenzi", 640, 232));
    // Each trait is a caption box, 630 to 750, with its value box starting where it ends.
    text_expert = L::text(630, 290, 120, 30, 21, 0xFFFFFF, engine::HAlign::Center);
    text_expertValue = L::text(750, 290, 130, 30, 21, 0xFFFF00, engine::HAlign::Center);
    text_HabitWeapon = L::text(630, 326, 120, 30, 21, 0xFFFFFF, engine::HAlign::Center);
    text_HabitWeaponValue = L::text(750, 326, 130, 30, 21, 0xFFFF00, engine::HAlign::Center);
    for (const auto& t : {text_expert, text_expertValue, text_HabitWeapon, text_HabitWeaponValue})
        addChild(t);
    diamond_Scale9Button = L::button9("ui_lv03_01_anniu", 650, 368, 186, 70, 24);
    diamond_Scale9Button->setText("0");
    addChild(diamond_Scale9Button);
    // Lies on the right end of the buy button, which spans 650 to 836. It is added after the
    // button to be visible, and ignores touches so that a tap on it still presses the button.
    diaIcon = L::image("ui_jinbi01_tubiao", 796, 389);
    diaIcon->setTouchable(false);
    addChild(diaIcon);
    // The arrows stand at x = 120 and x = 884, both 32 below the list's top.
    addChild(L::image("ui_xiangzuotishi01_anniu", LIST_X - 40, LIST_Y + 32));
    addChild(L::image("ui_xiangyoutishi01_anniu", LIST_X + 724, LIST_Y + 32));
    registerField("diamond_Scale9Button", diamond_Scale9Button);
    registerField("diaIcon", diaIcon);
    registerField("text_heroInfo", text_heroInfo);
    registerField("text_expert", text_expert);
    registerField("text_expertValue", text_expertValue);
    registerField("text_HabitWeapon", text_HabitWeapon);
    registerField("text_HabitWeaponValue", text_HabitWeaponValue);
}

void EngageViewBase::dispose() {
    // Makes a second call harmless to the skill buttons, which are released before the view.
    if (isDisposed()) return;
    for (auto& s : skill)
        if (s) s->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
