/*
 * Lays out the login dialog in code and hands the controls that other code needs to registerField
 * under their member names. Drawing follows the order of the addChild calls, so the frame goes in
 * first and each input box goes in before the input on top of it. Disposal releases the two text
 * inputs before the base dialog.
 */
#include "client/game/view/viewBase/UserLoginDlgBase.h"

#include "client/com/components/Scale9Button.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

UserLoginDlgBase::UserLoginDlgBase() {
    ui_tipstanchukuangdi01_jiemian029 =
        LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian029", 0, 0, WIDTH, HEIGHT);
    ui_zhuangshixianquan02_jiemian45256 = LayoutKit::scale9("ui_zhuangshixianquan02", 20, 56, WIDTH - 40, 4);
    ui_zhuangshixianquan01_jiemian82102 = LayoutKit::scale9("ui_zhuangshixianquan01", 20, 290, WIDTH - 40, 4);
    ui_zhuangshixianquan01_jiemian82190 = LayoutKit::scale9("ui_zhuangshixianquan01", 20, 20, 4, 4);
    // The frame heads this list because it covers the whole dialog and would hide anything added
    // before it.
    for (const auto& d : {ui_tipstanchukuangdi01_jiemian029, ui_zhuangshixianquan02_jiemian45256,
                          ui_zhuangshixianquan01_jiemian82102, ui_zhuangshixianquan01_jiemian82190})
        addChild(d);
    userTitleTxt = LayoutKit::text(0, 14, WIDTH, 36, 24, 0xffffff);
    addChild(userTitleTxt);
    userImage = LayoutKit::scale9("ui_shurukuang", 90, 90, 380, 52);
    passwordImage = LayoutKit::scale9("ui_shurukuang", 90, 200, 380, 52);
    addChild(userImage);
    addChild(passwordImage);
    // Each input is inset in its 380 by 52 box by 10 at the sides and 4 at the top and bottom: the
    // box at 90, 90 gives an input at 100, 94 of 360 by 44.
    userInput = LayoutKit::input(100, 94, 360, 44, 28, 0x999999);
    psw1Input = LayoutKit::input(100, 204, 360, 44, 28, 0x999999);
    addChild(userInput);
    addChild(psw1Input);
    userTipTxt = LayoutKit::text(90, 60, 380, 30, 28, 0x999999);
    userTipTxt->setTouchable(false);
    addChild(userTipTxt);
    // Fits the gap between the boxes: the first ends at 142, the text spans 152 to 192 and the
    // second starts at 200.
    text_des = LayoutKit::text(20, 152, WIDTH - 40, 40, 24, 0xffffff);
    text_des->setTouchable(false);
    addChild(text_des);
    // The pair is centred: 60 margin, 200 button, 40 gap, 200 button, 60 margin make up WIDTH,
    // 560.
    back_Scale9Button = LayoutKit::button("ui_anniu_lanse", 60, 306, 200, 60);
    ok_Scale9Button = LayoutKit::button("ui_anniu_lvse", 300, 306, 200, 60);
    addChild(back_Scale9Button);
    addChild(ok_Scale9Button);

    // The three decorative pieces are not registered; they are reachable through their members
    // only.
    registerField("ui_tipstanchukuangdi01_jiemian029", ui_tipstanchukuangdi01_jiemian029);
    registerField("ok_Scale9Button", ok_Scale9Button);
    registerField("back_Scale9Button", back_Scale9Button);
    registerField("userImage", userImage);
    registerField("passwordImage", passwordImage);
    registerField("userInput", userInput);
    registerField("psw1Input", psw1Input);
    registerField("userTitleTxt", userTitleTxt);
    registerField("userTipTxt", userTipTxt);
    registerField("text_des", text_des);
}

void UserLoginDlgBase::dispose() {
    if (userInput) userInput->dispose();
    if (psw1Input) psw1Input->dispose();
    Dialog::dispose();
}

}  // namespace game::view::viewBase
