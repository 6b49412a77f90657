#include "client/game/view/viewBase/StrategyDlgBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

StrategyDlgBase::StrategyDlgBase() : Dialog(true) {
    // The frame: its left piece, the middle stretched sideways, the left piece mirrored on the right.
    addChild(L::image("ui_wudixingyunxing_xingxing_goumaikuang1", 0, FRAME_Y));
    addChild(L::scale9("ui_wudixingyunxing_xingxing_goumaikuang2", 60, FRAME_Y, WIDTH - 120, 301));
    auto right = L::image("ui_wudixingyunxing_xingxing_goumaikuang1", WIDTH, FRAME_Y);
    right->setScaleX(-1);
    addChild(right);
    tab_1 = L::button9("ui_button_tiebaomutouanjian", 60, 0, 156, 68, 28);
    tab_2 = L::button9("ui_button_tiebaomutouanjian", 230, 0, 156, 68, 28);
    for (const auto& [tab, label] : {std::pair{tab_1, "富人攻略"}, std::pair{tab_2, "强人指南"}}) {
        const std::string shown = com::langue::Langue::getLangue(label);
        tab->setText(shown.empty() ? label : shown);
    }
    btn_close = L::button("ui_Buyingdiamond_button_guanbi", WIDTH - 56, FRAME_Y - 28);
    addChild(L::scale9("ui_gongyong_di_9gongge", 36, FRAME_Y + 4, WIDTH - 72, 293));
    list_btn = std::make_shared<engine::List>();
    list_btn->setSize(720, 300);
    list_btn->setPosition(40, FRAME_Y);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{tab_1, tab_2, btn_close, list_btn})
        addChild(c);
    registerField("tab_1", tab_1);
    registerField("tab_2", tab_2);
    registerField("btn_close", btn_close);
    registerField("list_btn", list_btn);
}

}  // namespace game::view::viewBase
