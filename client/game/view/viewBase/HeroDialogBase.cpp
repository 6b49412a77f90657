#include "client/game/view/viewBase/HeroDialogBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroDialogBase::HeroDialogBase() : TabDialog(true) {
    ui_tanchukuangdi01_jiemian11914 = L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, 856, 580);
    addChild(ui_tanchukuangdi01_jiemian11914);
    // The title bar and its name plate, behind the row of tabs.
    addChild(L::scale9("ui_taitoudi01_jiemian", 20, 4, 816, 60));
    addChild(L::scale9("ui_mingzidi01", 308, 8, 240, 52));
    engine::Ptr<com::components::TabButton>* tabs[] = {&tab_1, &tab_2, &tab_3, &tab_4};
    for (int i = 0; i < 4; ++i) {
        auto t = std::make_shared<com::components::TabButton>(L::texture("ui_TAB02_anniu"),
                                                              L::texture("ui_TAB01_anniu"), "lable");
        t->background()->setWidth(173);
        t->background()->setHeight(56);
        t->setTextBounds(engine::Rectangle{0, 0, 173, 56});
        t->setFontSize(28);
        t->setPosition(60 + 180.f * static_cast<float>(i), 6);
        *tabs[i] = t;
        addChild(t);
        registerField("tab_" + std::to_string(i + 1), t);
    }
    ui_zhuangshixianquan02_jiemian161427 = L::scale9("ui_zhuangshixianquan02_jiemian", 42, 458, 772, 1);
    ui_zhuangshixianquan02_jiemian161428 = L::scale9("ui_zhuangshixianquan02_jiemian", 42, 572, 772, 1);
    addChild(ui_zhuangshixianquan02_jiemian161427);
    addChild(ui_zhuangshixianquan02_jiemian161428);
    addChild(L::image("ui_xiangzuotishi01_anniu", 44, 496));
    addChild(L::image("ui_xiangyoutishi01_anniu", 786, 496));
    btn_close = L::button("ui_guanbi01_anniu", 800, -14);
    btn_close->setName("btn_close");
    addChild(btn_close);
    registerField("btn_close", btn_close);
}

void HeroDialogBase::dispose() {
    for (auto* t : {&tab_1, &tab_2, &tab_3, &tab_4})
        if (*t) (*t)->dispose();
    if (btn_close) btn_close->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
