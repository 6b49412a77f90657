/*
 * Builds the sweep results dialog: the frame and its ornaments first, then the list of runs over
 * the inner panel and the confirm button below the divider. Both of those widgets are registered
 * by name.
 */
#include "client/game/view/viewBase/SweepDiaBase.h"

#include "client/com/components/Scale9Button.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

SweepDiaBase::SweepDiaBase() : Dialog(true) {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(LayoutKit::scale9("ui_zhezhaoyinyingdi", 30, 56, WIDTH - 60, 440));
    addChild(LayoutKit::image("ui_zhuangshihuawen01_jiemian", 10, 10));
    addChild(LayoutKit::image("ui_zhuangshihuawen02_jiemian", WIDTH - 60, 10));
    // The negative y lets the title plate stand 14 above the dialog's top edge, with the title
    // picture laid over it.
    addChild(LayoutKit::scale9("ui_mingzidi01", (WIDTH - 260) / 2, -14, 260, 56));
    addChild(LayoutKit::image("ui_saodang_xiaotaitou_wenzi", (WIDTH - 240) / 2, -12));
    addChild(LayoutKit::scale9("ui_zhuangshixianquan02_jiemian", 40, 504, WIDTH - 80, 4));
    list_CarryOut = std::make_shared<engine::List>();
    // Centred at x 42. The viewport of 516 x 422 is 4 larger each way than one 512 x 418 run, so a
    // whole run fits in view.
    list_CarryOut->setPosition((WIDTH - 516) / 2, 66);
    list_CarryOut->setSize(516, 422);
    addChild(list_CarryOut);
    registerField("list_CarryOut", list_CarryOut);
    ok_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", (WIDTH - 186) / 2, 526, 186, 70, 28);
    addChild(ok_Scale9Button);
    registerField("ok_Scale9Button", ok_Scale9Button);
}

}  // namespace game::view::viewBase
