/*
 * Lays out the hero details: the trait at the top, the stat rows at the lower left, the job and
 * weapon pairs at the right and one button at the bottom. The plain widgets are added before the
 * stat rows, which need the dialog itself to be built. Only the button and the texts that change
 * with the hero are registered as fields.
 */
#include "client/game/view/viewBase/HeroInfoDialogBase.h"

#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroInfoDialogBase::HeroInfoDialogBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 660, 540));
    addChild(L::image("ui_chenghaodi01", 30, 30, 52, 52));
    joy = L::image("ui_texingtubiao_01", 36, 36);
    skillDes = L::text(100, 30, 490, 90, 24, 0xFFFFFF, engine::HAlign::Left);
    skillDes->setMultiline(true);
    text_expert = L::text(440, 140, 140, 32, 24, 0xFFFFFF, engine::HAlign::Center);
    text_expertValue = L::text(440, 172, 160, 32, 24, 0xFFFF00, engine::HAlign::Center);
    text_HabitWeapon = L::text(440, 214, 140, 32, 24, 0xFFFFFF, engine::HAlign::Center);
    text_HabitWeaponValue = L::text(440, 246, 160, 32, 24, 0xFFFF00, engine::HAlign::Center);
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             joy, skillDes, text_expert, text_expertValue, text_HabitWeapon, text_HabitWeaponValue})
        addChild(c);
    // The rows get a reference to this dialog while its constructor still runs, so a virtual call
    // made on it now would not reach a subclass's override. The class is only declared in the
    // header, hence the include above.
    stats = std::make_shared<heroHall::render::HeroStatRows>(*this, 0);
    stats->setPosition(30, 140);
    addChild(stats);
    // Centred by its numbers: 237 + 186 / 2 = 330, half of the 660 wide frame.
    heroBreak_Scale9Button = L::button9("ui_hong03_01_anniu", 237, 440, 186, 70, 26);
    heroBreak_Scale9Button->setName("heroBreak_Scale9Button");
    addChild(heroBreak_Scale9Button);
    registerField("heroBreak_Scale9Button", heroBreak_Scale9Button);
    registerField("skillDes", skillDes);
    registerField("text_expertValue", text_expertValue);
    registerField("text_HabitWeaponValue", text_HabitWeaponValue);
}

}  // namespace game::view::viewBase
