/*
 * Lays out a hero's summary in three bands divided by separators: portrait with name, job and
 * weapon, then three skills, then the description. The skill widgets are separate members, but the
 * constructor fills them in one loop, and skillButton and skillName give them back by index.
 * Widgets are created first, then added to the display, then registered under their names.
 */
#include "client/game/view/viewBase/HeroSkillsBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroSkillsBase::HeroSkillsBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    heroIcon = L::image("ui_gongyong_100yingxiongkuang_kong", 30, 20, 100, 100);
    quality = L::image("ui_touxiangkuang_01", 30, 20, 100, 100);
    // Covers the lower right part of the portrait, which ends at x = 130 and y = 120, so it must
    // be added after heroIcon and quality.
    jobIcon = L::image("ui_texingtubiao_01", 94, 84);
    addChild(L::scale9("ui_mingzidi01", 146, 20, 224, 40));
    text_heroName = L::text(146, 24, 224, 32, 24, 0xFFE680, engine::HAlign::Center);
    text_expert = L::text(146, 68, 110, 26, 20, 0xFFFFFF, engine::HAlign::Left);
    text_expertValue = L::text(256, 68, 120, 26, 20, 0x00FF00, engine::HAlign::Left);
    text_HabitWeapon = L::text(146, 96, 110, 26, 20, 0xFFFFFF, engine::HAlign::Left);
    text_HabitWeaponValue = L::text(256, 96, 120, 26, 20, 0x00FF00, engine::HAlign::Left);
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 20, 124, WIDTH - 40, 4));
    addChild(L::image("ui_jineng_xiaotaitou_wenzi", 30, 184, 100, 32));
    const char* names[] = {"heroSkill_0", "heroSkill_1", "heroSkill_2"};
    // Arrays of pointers to the members let one loop assign them. The order must match names, or a
    // button would carry another skill's name.
    std::array<engine::Ptr<engine::Button>*, 3> buttons{&heroSkill_0, &heroSkill_1, &heroSkill_2};
    std::array<engine::Ptr<engine::TextField>*, 3> labels{&textSkill_0, &textSkill_1, &textSkill_2};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows are 49 units apart for buttons 46 high: they start at 129, 178 and 227, and the
        // last ends at 273, above the separator at 282. The heading picture at y = 184 thus stands
        // beside the middle row.
        const float top = 129 + 49.f * static_cast<float>(i);
        *buttons[i] = L::button("ui_jinengkuangdi01", SKILL_X, top, 46, 46);
        (*buttons[i])->setName(names[i]);
        *labels[i] = L::text(SKILL_X + 56, top + NAME_DROP, 180, 32, 22, 0xFFFFFF, engine::HAlign::Left);
    }
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 20, 282, WIDTH - 40, 4));
    addChild(L::image("ui_yingxiongjianjie_xiaotaitou_wenzi", 100, 296, 200, 44));
    text_heroInfo = L::text(40, 352, 320, 118, 20, 0xFFFFFF, engine::HAlign::Center);
    text_heroInfo->setMultiline(true);
    // The list copies the pointers as they are now, so it has to come after the loop that creates
    // the skill widgets; before it, those entries would be null.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             heroIcon, quality, jobIcon, text_heroName, text_expert, text_expertValue, text_HabitWeapon,
             text_HabitWeaponValue, heroSkill_0, heroSkill_1, heroSkill_2, textSkill_0, textSkill_1,
             textSkill_2, text_heroInfo})
        addChild(c);
    // The type is written out so that each widget pointer converts to the common base inside its
    // pair. The captions text_expert and text_HabitWeapon are not registered, only their values.
    for (const auto& [name, field] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"heroIcon", heroIcon},
             {"quality", quality},
             {"jobIcon", jobIcon},
             {"text_heroName", text_heroName},
             {"heroSkill_0", heroSkill_0},
             {"heroSkill_1", heroSkill_1},
             {"heroSkill_2", heroSkill_2},
             {"textSkill_0", textSkill_0},
             {"textSkill_1", textSkill_1},
             {"textSkill_2", textSkill_2},
             {"text_expertValue", text_expertValue},
             {"text_HabitWeaponValue", text_HabitWeaponValue},
             {"text_heroInfo", text_heroInfo}})
        registerField(name, field);
}

// Takes 0 to 2 from the top row down. There is no range check: any other index, negative ones
// included, gives the third button.
engine::Ptr<engine::Button> HeroSkillsBase::skillButton(int i) const {
    return i == 0 ? heroSkill_0 : i == 1 ? heroSkill_1 : heroSkill_2;
}

// Follows the same index rule as skillButton, so one i yields the button and the label of the same
// row.
engine::Ptr<engine::TextField> HeroSkillsBase::skillName(int i) const {
    return i == 0 ? textSkill_0 : i == 1 ? textSkill_1 : textSkill_2;
}

}  // namespace game::view::viewBase
