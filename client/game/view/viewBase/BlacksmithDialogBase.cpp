#include "client/game/view/viewBase/BlacksmithDialogBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

BlacksmithDialogBase::BlacksmithDialogBase() : TabDialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, 780, 580));
    bgImage = L::scale9("ui_tanchukuangdi01_jiemian", 24, 76, 340, 470);
    bgImage->setAlpha(0.5f);
    addChild(bgImage);
    registerField("bgImage", bgImage);
    // The title stands right of the two tabs, clear of them and of the close button.
    addChild(L::image("ui_tiejiangpu_taitou_wenzi", 440, 8));
    engine::Ptr<com::components::TabButton>* tabs[] = {&tab_1, &tab_2};
    for (int i = 0; i < 2; ++i) {
        auto t = std::make_shared<com::components::TabButton>(L::texture("ui_TAB02_anniu"),
                                                              L::texture("ui_TAB01_anniu"), "lable");
        t->background()->setWidth(173);
        t->background()->setHeight(56);
        t->setTextBounds(engine::Rectangle{0, 0, 173, 56});
        t->setFontSize(28);
        t->setPosition(60 + 180.f * static_cast<float>(i), 10);
        *tabs[i] = t;
        addChild(t);
        t->setName("tab_" + std::to_string(i + 1));
        registerField("tab_" + std::to_string(i + 1), t);
    }
    // Inside the frame's top right corner: an overhang above the frame would lie under the money bar.
    btn_close = L::button("ui_guanbi01_anniu", 712, 4);
    btn_close->setName("btn_close");
    addChild(btn_close);
    registerField("btn_close", btn_close);
}

}  // namespace game::view::viewBase
