/*
 * Lays out the daily gift dialog: a centred title picture, a reward list between two lines and one
 * button, of which the list and the button are registered.
 */
#include "client/game/view/viewBase/VipRewardDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

VipRewardDlgBase::VipRewardDlgBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto title = L::image("ui_vipmeiridalibao_xiaotaitou_wenzi", 0, 14);
    // The picture keeps its natural width, so it can be centred only after it has been created.
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 30, 74, WIDTH - 60, 6));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 30, 236, WIDTH - 60, 6));
    list_reward = std::make_shared<engine::List>();
    // Centred, as 33 + 554 + 33 = 620; it spans 90 to 225, between the lines at 74 and 236.
    list_reward->setPosition(33, 90);
    list_reward->setSize(554, 135);
    addChild(list_reward);
    get_Scale9Button = L::button9("ui_lv03_01_anniu", (WIDTH - 180) / 2, 262, 180, 70, 24, 0xFFFFFF);
    addChild(get_Scale9Button);
    registerField("list_reward", list_reward);
    registerField("get_Scale9Button", get_Scale9Button);
}

}  // namespace game::view::viewBase
