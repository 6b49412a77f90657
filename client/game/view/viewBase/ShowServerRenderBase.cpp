/*
 * Builds one server row from an opaque frame, a half-transparent bar, the name and three status
 * marks. The controls to be filled in later carry names, while the frame stays anonymous.
 */
#include "client/game/view/viewBase/ShowServerRenderBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

ShowServerRenderBase::ShowServerRenderBase() {
    addChild(LayoutKit::scale9("ui_district_kuang", 0, 0, WIDTH, HEIGHT));
    // Inset by 6 on every side, giving 345 by 57 inside the frame.
    bgImage = LayoutKit::scale9("ui_district_bg_fuwuqi", 6, 6, WIDTH - 12, HEIGHT - 12);
    bgImage->setAlpha(0.5f);
    bgImage->setName("bgImage");
    addChild(bgImage);
    txt_name = LayoutKit::text(20, 16, 240, 36, 24, 0xffffff, false);
    txt_name->setTouchable(false);
    txt_name->setName("txt_name");
    addChild(txt_name);
    tag_new = LayoutKit::image("ui_district_iocn_xinqu", 280, 12);
    tag_new->setName("tag_new");
    tag_hot = LayoutKit::image("ui_district_iocn_huobao", 280, 12);
    tag_hot->setName("tag_hot");
    tag_afterOpen = LayoutKit::image("ui_district_iocn_jijiangkaifang", 280, 12);
    tag_afterOpen->setName("tag_afterOpen");
    // The marks share one position right of the name, so the code filling the row should show one
    // at a time. Hidden is the starting state, which suits a server with no mark.
    for (const auto& t : {tag_new, tag_hot, tag_afterOpen}) {
        t->setVisible(false);
        t->setTouchable(false);
        addChild(t);
    }
}

}  // namespace game::view::viewBase
