/*
 * Lays out an 856 x 600 notice window with a heading, a text area between two dividers and a
 * centred close button, and registers the text and the button by name.
 */
#include "client/game/view/viewBase/NoticeDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

NoticeDlgBase::NoticeDlgBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 856, 600));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 40, 76, 776, 6));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 40, 490, 776, 6));
    auto heading = L::image("ui_gonggao_xiaotaitou_wenzi", 0, 14);
    // The heading's width comes from its picture, so its x can be set only after it is created.
    heading->setX((856 - heading->width()) / 2);
    addChild(heading);
    // Ends at y 478, clear of the lower divider at 490.
    infoTxt = L::text(51, 96, 754, 382, 24, 0xFFFFFF, engine::HAlign::Left);
    addChild(infoTxt);
    close_Scale9Button = L::button9("ui_lv03_01_anniu", 338, 510, 180, 70, 24, 0xFFFFFF);
    addChild(close_Scale9Button);
    registerField("infoTxt", infoTxt);
    registerField("close_Scale9Button", close_Scale9Button);
}

}  // namespace game::view::viewBase
