/*
 * Builds the task dialog's fixed parts: three backing panels, the section headings, the
 * description, three target names, the action button and the close button. The panels are added
 * before what stands on them, and the texts and buttons are registered by name at the end.
 */
#include "client/game/view/viewBase/TaskDialogBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

TaskDialogBase::TaskDialogBase() : Dialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto title = L::image("ui_renwu_taitou_wenzi", 0, 12);
    // The picture is made at x 0 first because its width is known only once it exists; a 200-wide
    // title would land at (900 - 200) / 2 = 350.
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    // The panels keep a margin of 24 and gaps of 12: 24 + 270 = 294, then 306 to 876 of 900. The
    // right pair ends at 382 + 174 = 556, level with the left one at 70 + 486.
    bgImage0 = L::scale9("ui_dicengying02_jiemian", 24, 70, 270, 486);
    bgImage1 = L::scale9("ui_dicengying02_jiemian", 306, 70, 570, 300);
    bgImage2 = L::scale9("ui_dicengying02_jiemian", 306, 382, 570, 174);
    for (const auto& bg : {bgImage0, bgImage1, bgImage2}) addChild(bg);
    addChild(L::image("ui_renwujieshao_xiaotaitou_wenzi", 316, 76));
    taskContent = L::text(320, 124, 540, 70, 22, 0xFFFFFF, engine::HAlign::Left);
    addChild(taskContent);
    addChild(L::image("ui_renwumubiao_xiaotaitou_wenzi", 316, 196));
    // Three columns of 170, 180 apart, along the bottom of the upper right panel; the last ends at
    // x 850, inside the panel's 876.
    targetName_1 = L::text(320, 340, 170, 28, 18, 0xFFFFCC, engine::HAlign::Left);
    targetName_2 = L::text(500, 340, 170, 28, 18, 0xFFFFCC, engine::HAlign::Left);
    targetName_3 = L::text(680, 340, 170, 28, 18, 0xFFFFCC, engine::HAlign::Left);
    for (const auto& t : {targetName_1, targetName_2, targetName_3}) addChild(t);
    addChild(L::image("ui_renwujiangli_xiaotaitou_wenzi", 316, 388));
    taskButton_Scale9Button = L::button9("ui_lv03_01_anniu", 700, 470, 160, 66, 22, 0xFFFFFF);
    addChild(taskButton_Scale9Button);
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 70, 6);
    addChild(btn_close);
    registerField("btn_close", btn_close);
    registerField("taskContent", taskContent);
    registerField("targetName_1", targetName_1);
    registerField("targetName_2", targetName_2);
    registerField("targetName_3", targetName_3);
    registerField("taskButton_Scale9Button", taskButton_Scale9Button);
}

}  // namespace game::view::viewBase
