/*
 * Lays out a 600 x 386 message window and registers its text and button by name. The constructor
 * draws the frame first through addFrame, so the text and the button end up above it. addFrame is
 * static and fills whatever container it is given, which lets another dialog of the same size
 * reuse the decoration.
 */
#include "client/game/view/viewBase/MsgDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MsgDlgBase::MsgDlgBase() : Dialog(true) {
    addFrame(*this);
    // Spans y 92 to 263, between the dividers at 78 and 272.
    contentTxt = L::text(44, 92, 512, 171, 28, 0xFFFFFF, engine::HAlign::Center, "lable");
    contentTxt->setMultiline(true);
    addChild(contentTxt);
    // Centred by hand: (600 - 186) / 2 = 207.
    ok_Scale9Button = L::button9("ui_lan03_01_anniu", 207, 290, 186, 70, 28);
    ok_Scale9Button->setText("lable");
    addChild(ok_Scale9Button);
    registerField("contentTxt", contentTxt);
    registerField("ok_Scale9Button", ok_Scale9Button);
}

void MsgDlgBase::addFrame(engine::DisplayObjectContainer& into) {
    into.addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 600, 386));
    into.addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 30, 78, 540, 6));
    into.addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 30, 272, 540, 6));
    into.addChild(L::image("ui_zhuangshihuawen01_jiemian", 8, 8));
    into.addChild(L::image("ui_zhuangshihuawen02_jiemian", 540, 326));
    auto heading = L::image("ui_tishi_xiaotaitou_wenzi", 0, 14);
    // Centred from the picture's real width; a 200-wide heading would land at x = 200.
    heading->setX((600 - heading->width()) / 2);
    into.addChild(heading);
}

}  // namespace game::view::viewBase
