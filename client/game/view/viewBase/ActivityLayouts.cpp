/*
 * Lays out three popups, the recharge gift, the gift-code form and the card form, each entirely in
 * its constructor. Children are added from back to front, so the order of the addChild calls
 * decides what covers what. The controls and the fields to be filled later are registered under
 * fixed names as well as kept in members, and the two must stay in step. Positions are in the
 * dialog's own coordinates, mostly derived from its WIDTH.
 */
#include "client/game/view/viewBase/ActivityLayouts.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

namespace {
// One look for the three inputs in these forms: 44 high with the same size and colour of text.
engine::Ptr<engine::TextInput> input(float x, float y, float w) {
    return LayoutKit::input(x, y, w, 44, 26, 0xFFFFCC);
}
}  // namespace

ActivityDlgBase::ActivityDlgBase() : Dialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(L::scale9("ui_taitoudi01_jiemian", 20, 8, WIDTH - 40, 60));
    auto title = L::image("ui_shouchongjiangli_taitou_wenzi", 0, 10);
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 300, 84, 570, 340));
    for (std::size_t i = 0; i < box.size(); ++i) {
        // Four boxes to a row: index 5 is column 1 of row 1, so x is 458 and y is 260, and it
        // registers as box_7.
        const float x = 320 + static_cast<float>(i % 4) * 138, y = 100 + static_cast<float>(i / 4) * 160;
        box[i] = L::image("ui_daojukuang01", x, y, 98, 98);
        name[i] = L::text(x - 20, y + 102, 138, 30, 18, 0xFFFFCC, engine::HAlign::Center);
        // The amount lies over the lower part of its box, so it has to be added after the box to
        // be seen.
        values[i] = L::text(x + 6, y + 66, 86, 28, 18, 0xFFFFFF, engine::HAlign::Left);
        // Registered names start at 2 while the arrays start at 0.
        const std::string n = std::to_string(i + 2);
        addChild(box[i]);
        addChild(name[i]);
        addChild(values[i]);
        registerField("box_" + n, box[i]);
        registerField("name_" + n, name[i]);
        registerField("values_" + n, values[i]);
    }
    // The banner in two lines under the hero card: "recharge any amount to claim", "worth 8888 deluxe gift".
    const char* const banner[2][3] = {{"ui_chongzhi_wenzi", "ui_renyijine_wenzi", "ui_jikelingqu_wenzi"},
                                      {"ui_jiazhi_wenzi", "ui_8888_wenzi", "ui_haohuadalibao_wenzi"}};
    for (int line = 0; line < 2; ++line) {
        // Each line starts again at 36 and flows by the pictures' real widths: after one 80 wide,
        // the next starts at 120.
        float x = 36;
        for (const char* picture : banner[line]) {
            auto image = L::image(picture, x, 412 + static_cast<float>(line) * 52);
            x += image->width() + 4;
            addChild(image);
        }
    }
    // This comes to 480, which puts the button's centre at 580, close to the middle (585) of the
    // frame around the boxes.
    const float rechargeX = (WIDTH - 200) / 2 + 130;
    addChild(L::image("ui_changjingtouxiangdi01_01", rechargeX - 20, 430));
    Recharge = L::button9("ui_yuanhonganniu01_anniu", rechargeX, 440, 200, 70, 26, 0xFFFFFF);
    addChild(Recharge);
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 70, 6);
    addChild(btn_close);
    registerField("Recharge", Recharge);
    registerField("btn_close", btn_close);
}

void ActivityDlgBase::dispose() {
    // A dialog that is already disposed returns before its buttons are touched again.
    if (isDisposed()) return;
    if (btn_close) btn_close->dispose();
    if (Recharge) Recharge->dispose();
    Dialog::dispose();
}

ActivityCodeViewBase::ActivityCodeViewBase() : TabDialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto title = L::image("ui_duihuanmashuru_xiaotaitou_wenzi", 0, 14);
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    // Three nested boxes: the frame spans x 40 to 520, the plate 50 to 510 and the input 62 to
    // 498. They are added in that order so that the input ends up on top.
    bgImage1 = L::scale9("ui_zhuangshixianquan01_jiemian", 40, 96, WIDTH - 80, 72);
    bgImage = L::scale9("ui_dicengying02_jiemian", 50, 106, WIDTH - 100, 52);
    addChild(bgImage1);
    addChild(bgImage);
    txt_input = input(62, 110, WIDTH - 124);
    addChild(txt_input);
    ok_Scale9Button = L::button9("ui_lv03_01_anniu", (WIDTH - 180) / 2, 200, 180, 70, 24, 0xFFFFFF);
    addChild(ok_Scale9Button);
    registerField("txt_input", txt_input);
    registerField("ok_Scale9Button", ok_Scale9Button);
}

UiMyCardPayBase::UiMyCardPayBase() : Dialog(true) {
    addChild(L::scale9("ui_kahaoshurudi", 0, 0, WIDTH, HEIGHT));
    // The inputs are created first but added after their plates, which would otherwise cover them.
    txt_input1 = input(60, 60, WIDTH - 120);
    txt_input2 = input(60, 130, WIDTH - 120);
    txt_input2->setDisplayAsPassword(true);
    addChild(L::scale9("ui_dicengying02_jiemian", 50, 56, WIDTH - 100, 52));
    addChild(L::scale9("ui_dicengying02_jiemian", 50, 126, WIDTH - 100, 52));
    addChild(txt_input1);
    addChild(txt_input2);
    btn_ok = L::button9("ui_button_tiebaomutouanjian", 80, 220, 156, 68, 24, 0xFFFFFF);
    // 236 is the button's 156 plus a margin of 80, mirroring the OK button on the left.
    btn_cancel = L::button9("ui_button_tiebaomutouanjian", WIDTH - 236, 220, 156, 68, 24, 0xFFFFFF);
    addChild(btn_ok);
    addChild(btn_cancel);
    registerField("txt_input1", txt_input1);
    registerField("txt_input2", txt_input2);
    registerField("btn_ok", btn_ok);
    registerField("btn_cancel", btn_cancel);
}

}  // namespace game::view::viewBase
