#include "client/game/view/viewBase/HeroDialogBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroDialogBase::HeroDialogBase() : TabDialog(true) {
    // The tabs stand top to bottom behind the frame's right edge, each showing its outer TAB_OUT units;
    // the caption keeps to that part, under the corner where a "new" marker sits.
    engine::Ptr<com::components::TabButton>* tabs[] = {&tab_1, &tab_2, &tab_3, &tab_4};
    for (int i = 0; i < 4; ++i) {
        auto t = std::make_shared<com::components::TabButton>(L::texture("ui_TAB02_anniu"),
                                                              L::texture("ui_TAB01_anniu"), "lable");
        t->background()->setWidth(TAB_W);
        t->background()->setHeight(TAB_H);
        t->setTextBounds(captionBounds());
        t->setFontSize(28);
        if (const auto& field = t->textField()) field->setAutoScale(true);
        t->setPosition(FRAME_W + TAB_OUT - TAB_W, TABS_Y + TAB_H * static_cast<float>(i));
        *tabs[i] = t;
        addChild(t);
        registerField("tab_" + std::to_string(i + 1), t);
    }
    ui_tanchukuangdi01_jiemian11914 = L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, FRAME_W, 580);
    addChild(ui_tanchukuangdi01_jiemian11914);
    // The title bar and its name plate.
    addChild(L::scale9("ui_taitoudi01_jiemian", 20, 4, 816, 60));
    addChild(L::scale9("ui_mingzidi01", PLATE_X, PLATE_Y, 240, 52));
    ui_zhuangshixianquan02_jiemian161427 = L::scale9("ui_zhuangshixianquan02_jiemian", 42, 458, 772, 1);
    ui_zhuangshixianquan02_jiemian161428 = L::scale9("ui_zhuangshixianquan02_jiemian", 42, 572, 772, 1);
    addChild(ui_zhuangshixianquan02_jiemian161427);
    addChild(ui_zhuangshixianquan02_jiemian161428);
    addChild(L::image("ui_xiangzuotishi01_anniu", 44, 496));
    addChild(L::image("ui_xiangyoutishi01_anniu", 786, 496));
    // On the frame's top right corner, not above it: above the frame lies the money bar.
    btn_close = L::button("ui_guanbi01_anniu", 800, 2);
    btn_close->setName("btn_close");
    addChild(btn_close);
    registerField("btn_close", btn_close);
}

engine::Rectangle HeroDialogBase::captionBounds() {
    // Below the "new" marker (52 units square, 30 in from the tab's right edge and 5 above it).
    constexpr float markerBottom = 47, inset = 4;
    return engine::Rectangle{TAB_W - TAB_OUT + inset, markerBottom, TAB_OUT - 2 * inset,
                             TAB_H - markerBottom};
}

void HeroDialogBase::dispose() {
    for (auto* t : {&tab_1, &tab_2, &tab_3, &tab_4})
        if (*t) (*t)->dispose();
    if (btn_close) btn_close->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
