#include "client/game/view/viewBase/StrategyDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

StrategyDlgBase::StrategyDlgBase() : Dialog(true) {
    addChild(L::image("ui_wudixingyunxing_xingxing_goumaikuang1", 0, 0, 60, HEIGHT));
    addChild(L::image("ui_wudixingyunxing_xingxing_goumaikuang2", 60, 0, WIDTH - 120, HEIGHT));
    auto right = L::image("ui_wudixingyunxing_xingxing_goumaikuang1", WIDTH, 0, 60, HEIGHT);
    right->setScaleX(-1);
    addChild(right);
    tab_1 = L::button9("ui_button_tiebaomutouanjian", 60, 24, 156, 68, 28);
    tab_2 = L::button9("ui_button_tiebaomutouanjian", 230, 24, 156, 68, 28);
    tab_1->setText("富人攻略");
    tab_2->setText("强人指南");
    btn_close = L::button("ui_Buyingdiamond_button_guanbi", WIDTH - 76, 8);
    addChild(L::scale9("ui_gongyong_di_9gongge", 30, 110, WIDTH - 60, 320));
    list_btn = std::make_shared<engine::List>();
    list_btn->setSize(720, 300);
    list_btn->setPosition(40, 120);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{tab_1, tab_2, btn_close, list_btn})
        addChild(c);
    registerField("tab_1", tab_1);
    registerField("tab_2", tab_2);
    registerField("btn_close", btn_close);
    registerField("list_btn", list_btn);
}

}  // namespace game::view::viewBase
