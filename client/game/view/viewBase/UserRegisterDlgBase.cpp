/*
 * Lays out the registration dialog: frame and decoration first, then three identical input rows
 * built by one loop, then the error text and the buttons. The controls that other code needs are
 * registered under their member names once they exist. Disposal goes through inputs(), so it
 * covers the same three inputs that the header lists.
 */
#include "client/game/view/viewBase/UserRegisterDlgBase.h"

#include "client/com/components/Scale9Button.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

UserRegisterDlgBase::UserRegisterDlgBase() {
    ui_tipstanchukuangdi01_jiemian029 =
        LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian029", 0, 0, WIDTH, HEIGHT);
    addChild(ui_tipstanchukuangdi01_jiemian029);
    ui_zhuangshixianquan02_jiemian45342 = LayoutKit::scale9("ui_zhuangshixianquan02", 20, 52, WIDTH - 40, 4);
    ui_zhuangshixianquan01_jiemian6889 = LayoutKit::scale9("ui_zhuangshixianquan01", 20, 344, WIDTH - 40, 4);
    ui_zhuangshixianquan01_jiemian68187 = LayoutKit::scale9("ui_zhuangshixianquan01", 20, 20, 4, 4);
    // Mirrors the left stud: x is 580 - 24 = 556, and with its width of 4 it leaves the same
    // margin of 20.
    ui_zhuangshixianquan01_jiemian68248 = LayoutKit::scale9("ui_zhuangshixianquan01", WIDTH - 24, 20, 4, 4);
    for (const auto& d : {ui_zhuangshixianquan02_jiemian45342, ui_zhuangshixianquan01_jiemian6889,
                          ui_zhuangshixianquan01_jiemian68187, ui_zhuangshixianquan01_jiemian68248})
        addChild(d);
    userRegistTitle = LayoutKit::text(0, 14, WIDTH, 36, 24, 0xffffff);
    addChild(userRegistTitle);
    txt_tip = LayoutKit::text(20, 56, WIDTH - 40, 30, 21, 0xFF9933);
    addChild(txt_tip);
    // The top of each row; with boxes 52 high and a step of 70, 18 stays free between rows.
    const float rows[3] = {100, 170, 240};
    // These tables hold the addresses of the members, not copies, so the loop fills the members
    // themselves, which are still null here. A copy of the pointers would leave them null. The
    // three tables and rows must keep the same order, as one index serves them all.
    engine::Ptr<engine::Scale9Image>* bgs[3] = {&bgImage0, &bgImage1, &bgImage2};
    // Within the constructor this local name hides the inputs() method.
    engine::Ptr<engine::TextInput>* inputs[3] = {&input_user, &input_pwd1, &input_pwd2};
    engine::Ptr<engine::Image>* tags[3] = {&tag0, &tag1, &tag2};
    for (int i = 0; i < 3; ++i) {
        *bgs[i] = LayoutKit::scale9("ui_shurukuang", 90, rows[i], 380, 52);
        addChild(*bgs[i]);
        *inputs[i] = LayoutKit::input(100, rows[i] + 4, 360, 44, 28, 0xffffff);
        addChild(*inputs[i]);
        *tags[i] = LayoutKit::image("ui_kexuanzhuangtai2", 480, rows[i] + 8);
        (*tags[i])->setTouchable(false);
        // The mark stands to the right of its box, which ends at 470, while the mark starts at
        // 480.
        addChild(*tags[i]);
    }
    // Sits between the last box, which ends at 292, and the line at 344.
    txt_error = LayoutKit::text(20, 306, WIDTH - 40, 30, 21, 0xE8201B);
    addChild(txt_error);
    cancel_Scale9Button = LayoutKit::button("ui_anniu_lanse", 70, 360, 200, 60);
    ok_Scale9Button = LayoutKit::button("ui_anniu_lvse", 310, 360, 200, 60);
    addChild(cancel_Scale9Button);
    addChild(ok_Scale9Button);

    // Registration comes after the loop, since the row members are null until then. The frame and
    // the decoration are left out.
    registerField("bgImage0", bgImage0);
    registerField("bgImage1", bgImage1);
    registerField("bgImage2", bgImage2);
    registerField("tag0", tag0);
    registerField("tag1", tag1);
    registerField("tag2", tag2);
    registerField("cancel_Scale9Button", cancel_Scale9Button);
    registerField("ok_Scale9Button", ok_Scale9Button);
    registerField("txt_tip", txt_tip);
    registerField("input_user", input_user);
    registerField("input_pwd1", input_pwd1);
    registerField("input_pwd2", input_pwd2);
    registerField("txt_error", txt_error);
    registerField("userRegistTitle", userRegistTitle);
}

void UserRegisterDlgBase::dispose() {
    // inputs() returns an array of shared pointers by value; the copies refer to the same inputs
    // as the members, so disposing through them is enough. The loop keeps the temporary array
    // alive until it ends.
    for (const auto& f : inputs())
        if (f) f->dispose();
    Dialog::dispose();
}

}  // namespace game::view::viewBase
