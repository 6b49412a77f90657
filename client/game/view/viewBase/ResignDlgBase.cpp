/*
 * Lays out the question box over the frame borrowed from the message box. The frame goes in first
 * so that the text and buttons lie on top, and the three controls are registered for lookup by
 * name.
 */
#include "client/game/view/viewBase/ResignDlgBase.h"

#include "client/game/view/viewBase/MsgDlgBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ResignDlgBase::ResignDlgBase() : Dialog(true) {
    MsgDlgBase::addFrame(*this);
    txt_info = L::text(44, 92, 512, 171, 28, 0xFFFFFF, engine::HAlign::Center);
    txt_info->setMultiline(true);
    addChild(txt_info);
    // The buttons span 80 to 266 and 334 to 520, mirrored about x = 300, the middle of the text.
    close_Scale9Button = L::button9("ui_lan03_01_anniu", 80, 290, 186, 70, 28);
    addChild(close_Scale9Button);
    ok_Scale9Button = L::button9("ui_lv03_01_anniu", 334, 290, 186, 70, 28, 0xFFFFFF);
    addChild(ok_Scale9Button);
    registerField("txt_info", txt_info);
    registerField("ok_Scale9Button", ok_Scale9Button);
    registerField("close_Scale9Button", close_Scale9Button);
}

}  // namespace game::view::viewBase
