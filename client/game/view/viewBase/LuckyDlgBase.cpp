/*
 * Builds the lucky-star dialog: prize cells laid out by cellPosition, then the light, the spin
 * button in the gap they leave, and the controls of the lower panel. Each cell is a button holding
 * an icon, a quality frame and a count, and the four parts are kept in parallel arrays under the
 * same index. The spin button takes its place from a neighbouring cell, so it follows when the
 * grid moves. The order of adding is the drawing order, which keeps the light above the cells.
 */
#include "client/game/view/viewBase/LuckyDlgBase.h"

#include "client/game/view/viewBase/OrbShopLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

// Cells 0 to 6 fill the top row, 7 to 12 the middle and 13 to 19 the bottom. The middle row skips
// column 3 for the spin button: cell 9 is in column 2 and cell 10 in column 4, at x 40 + 4 * 106 =
// 464 and y 206. The index is not checked, so callers keep it from 0 to TOTAL_COUNT - 1.
std::pair<float, float> LuckyDlgBase::cellPosition(int i) {
    int row = i < 7 ? 0 : i < 13 ? 1 : 2;
    int col = row == 0 ? i : row == 2 ? i - 13 : (i - 7 < 3 ? i - 7 : i - 7 + 1);
    return {GRID_X + PITCH * static_cast<float>(col), GRID_Y + PITCH * static_cast<float>(row)};
}

LuckyDlgBase::LuckyDlgBase() : Dialog(false) {
    OrbShopLayout::frame(*this, WIDTH, HEIGHT, "ui_xingyunxingtaitou_01");
    // The pool panel behind the star count, the pool and the description.
    addChild(L::scale9("ui_xingyunxing_beijingtu", 30, 418, WIDTH - 60, 140));
    for (int i = 0; i < TOTAL_COUNT; ++i) {
        const auto [x, y] = cellPosition(i);
        const auto n = std::to_string(i);
        bg[i] = L::button("ui_daojukuangdi", x, y, 98, 98);
        icon[i] = L::image("icon_1201", 4, 4, 90, 90);
        item[i] = L::image("ui_daojukuang01", 0, 0, 98, 98);
        item[i]->setTouchable(false);
        text[i] = L::text(4, 68, 90, 28, 24, 0xFFFFFF, engine::HAlign::Left);
        // Icon, frame, then text: the frame covers the icon's edge and the count stays readable
        // above both. Their coordinates are relative to the cell.
        bg[i]->contents()->addChild(icon[i]);
        bg[i]->contents()->addChild(item[i]);
        bg[i]->contents()->addChild(text[i]);
        addChild(bg[i]);
        registerField("bg_" + n, bg[i]);
        registerField("icon_" + n, icon[i]);
        // The frame's name has no underscore, unlike the other three: item0 beside bg_0, icon_0
        // and text_0.
        registerField("item" + n, item[i]);
        registerField("text_" + n, text[i]);
    }
    // At 108 it is 10 larger than a cell, so it stands out by 5 on each side when centred on one.
    // With touches off it does not block the cell below it.
    turnMC = L::scale9("ui_xuanzhongfaguang01_jiemian", 0, 0, 108, 108);
    turnMC->setTouchable(false);
    turnMC->setVisible(false);
    addChild(turnMC);
    const auto [rx, ry] = cellPosition(10);
    // Cell 10 is just right of the gap, so one PITCH back gives the gap itself: 464 - 106 + 4 =
    // 362, and y 206 - 2 = 204.
    run = L::button("ui_yuanhonganniu01_anniu", rx - PITCH + 4, ry - 2);
    addChild(run);
    // The caption takes the button's width to centre itself, so the button has to be made first.
    runCaption = L::text(0, 30, run->width(), 40, 28, 0xFFFFFF, engine::HAlign::Center);
    run->contents()->addChild(runCaption);
    but_lucky = L::button("ui_dingbuxinxi_01_anniu", 40, 428);
    star_Icon = L::image("ui_xingyunxing01_tubiao", 10, 14);
    but_lucky->contents()->addChild(star_Icon);
    star = L::text(40, 8, 130, 40, 30, 0xFFFFFF, engine::HAlign::Center);
    but_lucky->contents()->addChild(star);
    addChild(but_lucky);
    rankScale9Button = L::button9("ui_lv03_01_anniu", 40, 488, 186, 70, 26);
    addChild(rankScale9Button);
    bgImage = L::scale9("ui_dicengying02_jiemian", 250, 426, 150, 120);
    addChild(bgImage);
    diamond = L::text(250, 430, 150, 30, 22, 0x66FF66, engine::HAlign::Center);
    addChild(diamond);
    text_diamand = L::text(250, 470, 150, 40, 26, 0xFFFFFF, engine::HAlign::Center);
    addChild(text_diamand);
    text_rebateDes = L::text(410, 426, 402, 130, 24, 0xFFFFFF, engine::HAlign::Left);
    addChild(text_rebateDes);
    closeBtn = L::button("ui_guanbi01_anniu", WIDTH - 64, 4);
    addChild(closeBtn);
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"turnMC", turnMC},
             {"run", run},
             {"but_lucky", but_lucky},
             {"star", star},
             {"rankScale9Button", rankScale9Button},
             {"closeBtn", closeBtn},
             {"text_diamand", text_diamand}})
        registerField(name, object);
}

}  // namespace game::view::viewBase
