/*
 * Builds the item panel once, in the constructor, from the top down: frame, item cell, source
 * line, dark box with its contents, then the buttons. Later children are drawn over earlier ones,
 * so the order of the addChild calls is also the layering. Texts and captions come from Langue at
 * construction, and the finished widgets are then registered under field names. What the panel
 * shows for a given item is left to the code that uses these fields.
 */
#include "client/game/view/viewBase/GoodsGuideInfoViewBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Val.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using com::langue::Langue;
using L = WidgetLayout;

GoodsGuideInfoViewBase::GoodsGuideInfoViewBase() : Clickable(true) {
    ui_tipstanchukuangdi01_jiemian00 = L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570);
    addChild(ui_tipstanchukuangdi01_jiemian00);
    grid = com::view::Clickable::create<widget::GoodsGuideListRender>();
    grid->setPosition(24, 20);
    grid->bg->setVisible(false);
    grid->isDrak = false;
    addChild(grid);
    ui_zhuangshixianquan02_jiemian54160 = L::scale9("ui_zhuangshixianquan02_jiemian", 24, 150, 360, 4);
    addChild(ui_zhuangshixianquan02_jiemian54160);
    txt_get = L::text(24, 160, 360, 30, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_get);
    ui_zhuangshixianquan02_jiemian54210 = L::scale9("ui_zhuangshixianquan02_jiemian", 24, 196, 360, 4);
    addChild(ui_zhuangshixianquan02_jiemian54210);
    // The half transparency applies to this box alone: the stat block and the description are
    // added to the panel, not to the box, and so stay opaque.
    bgImage = L::scale9("ui_dicengying02_jiemian", 24, 206, 360, 250);
    bgImage->setAlpha(0.5);
    addChild(bgImage);
    view_equip = std::make_shared<engine::Sprite>();
    view_equip->setPosition(34, 216);
    const auto names = Langue::getLans("ENCHANTING_TYPE");
    // Ten stats fill two columns row by row: i % 2 picks the column and i / 2 the row. For i = 5
    // that gives x = 172 and y = 92, inside view_equip.
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string stat(game::data::Val::MAGICBALL[i]);
        const float x = 172 * static_cast<float>(i % 2), y = 46 * static_cast<float>(i / 2);
        // The first two stats have an icon in place of a caption, so statName[0] and statName[1]
        // stay null and only their values are registered. Code that walks statName has to start at
        // 2 or test for null.
        if (i < 2) {
            view_equip->addChild(
                L::image(i == 0 ? "ui_gongji01_tubiao" : "ui_shengming01_tubiao", x, y + 1, 28, 28));
        } else {
            // The language list is read with the same index as MAGICBALL, so both must keep one
            // order. A list that is too short leaves the caption empty instead of reading past its
            // end.
            statName[i] =
                L::text(x, y, 96, 30, 20, 0xFFFFFF, engine::HAlign::Left, i < names.size() ? names[i] : "");
            view_equip->addChild(statName[i]);
            registerField(stat, statName[i]);
        }
        // The value starts 38 units in after a 28 wide icon, or 98 in after a 96 wide caption: x =
        // 210 for i = 1 and x = 270 for i = 3.
        statValue[i] = L::text(x + (i < 2 ? 38 : 98), y, 70, 30, 20, 0x00FF00, engine::HAlign::Left);
        view_equip->addChild(statValue[i]);
        registerField("txt_" + stat, statValue[i]);
    }
    addChild(view_equip);
    // Starts at the same point as view_equip, so the two are alternatives for one area and overlap
    // if both are filled and visible.
    txt_des = L::text(34, 216, 340, 230, 20, 0xFFFFFF, engine::HAlign::Left);
    txt_des->setMultiline(true);
    addChild(txt_des);
    ui_zhuangshixianquan02_jiemian54450 = L::scale9("ui_zhuangshixianquan02_jiemian", 24, 466, 360, 4);
    addChild(ui_zhuangshixianquan02_jiemian54450);
    btnok_Scale9Button = L::button9("ui_lv03_01_anniu", 134, 490, 140, 56, 22);
    btnSwallow_Scale9Button = L::button9("ui_lv03_01_anniu", 224, 490, 140, 56, 22);
    const auto swallow = Langue::getLans("magicEquipSynthesis");
    // The caption is the third entry of the list; with fewer than three entries the button is left
    // without text.
    btnSwallow_Scale9Button->setText(swallow.size() > 2 ? swallow[2] : "");
    addChild(btnok_Scale9Button);
    addChild(btnSwallow_Scale9Button);
    registerField("ui_tipstanchukuangdi01_jiemian00", ui_tipstanchukuangdi01_jiemian00);
    registerField("bgImage", bgImage);
    registerField("ui_zhuangshixianquan02_jiemian54160", ui_zhuangshixianquan02_jiemian54160);
    registerField("ui_zhuangshixianquan02_jiemian54210", ui_zhuangshixianquan02_jiemian54210);
    registerField("ui_zhuangshixianquan02_jiemian54450", ui_zhuangshixianquan02_jiemian54450);
    registerField("grid", grid);
    registerField("txt_get", txt_get);
    registerField("txt_des", txt_des);
    registerField("view_equip", view_equip);
    registerField("btnok_Scale9Button", btnok_Scale9Button);
    registerField("btnSwallow_Scale9Button", btnSwallow_Scale9Button);
}

}  // namespace game::view::viewBase
