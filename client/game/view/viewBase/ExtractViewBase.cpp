/*
 * Lays out three buy buttons with their currency icons, and below them a refresh row of texts and
 * one button. The buttons and icons are made in one loop that writes through tables of member
 * addresses, so member, position and registered name share one index. buyButton and diaIcon later
 * give the same widgets back by that index.
 */
#include "client/game/view/viewBase/ExtractViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ExtractViewBase::ExtractViewBase() : View(false) {
    engine::Ptr<com::components::Scale9Button>* buttons[] = {&buyHero0_Scale9Button, &buyHero1_Scale9Button,
                                                             &buyHero2_Scale9Button};
    engine::Ptr<engine::Image>* icons[] = {&diaIcon_0, &diaIcon_1, &diaIcon_2};
    for (int i = 0; i < 3; ++i) {
        // The last term centres the 186-wide button under its 216-wide card: button 1 starts at
        // 180 + 230 + 15 = 425.
        const float x = CARD_X0 + CARD_PITCH * static_cast<float>(i) + (CARD_W - 186) / 2;
        *buttons[i] = L::button9("ui_lv03_01_anniu", x, BUY_Y, 186, 70, 24);
        (*buttons[i])->setText("0");
        addChild(*buttons[i]);
        *icons[i] = L::image("ui_zuanshi01_tubiao", x + 146, BUY_Y + 21);
        (*icons[i])->setTouchable(false);
        // Added after its button, the icon is drawn on top of it; being untouchable, it leaves the
        // tap to the button.
        addChild(*icons[i]);
        registerField("buyHero" + std::to_string(i) + "_Scale9Button", *buttons[i]);
        registerField("diaIcon_" + std::to_string(i), *icons[i]);
    }
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 160, 432, 720, 6));
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 180, 446, 500, 60));
    textfree = L::text(190, 460, 250, 32, 21, 0xFFFFFF, engine::HAlign::Right);
    text_time = L::text(450, 460, 150, 32, 21, 0x00FF00, engine::HAlign::Center);
    // This line covers the same strip as the two texts before it, so filling it together with them
    // makes them overlap.
    freetipTxt = L::text(200, 458, 460, 34, 24, 0xFFFF00, engine::HAlign::Left);
    addChild(textfree);
    addChild(text_time);
    addChild(freetipTxt);
    btn_Refresh = L::button("ui_shuaxin01_01_anniu", 720, 440);
    addChild(btn_Refresh);
    registerField("textfree", textfree);
    registerField("text_time", text_time);
    registerField("freetipTxt", freetipTxt);
    registerField("btn_Refresh", btn_Refresh);
}

// An index outside 0 to 2 gives null, so callers with a computed index must test the result.
engine::Ptr<com::components::Scale9Button> ExtractViewBase::buyButton(int i) const {
    return i == 0   ? buyHero0_Scale9Button
           : i == 1 ? buyHero1_Scale9Button
           : i == 2 ? buyHero2_Scale9Button
                    : nullptr;
}

engine::Ptr<engine::Image> ExtractViewBase::diaIcon(int i) const {
    return i == 0 ? diaIcon_0 : i == 1 ? diaIcon_1 : i == 2 ? diaIcon_2 : nullptr;
}

// The base class is disposed last, and a view already disposed returns at once.
void ExtractViewBase::dispose() {
    if (isDisposed()) return;
    if (btn_Refresh) btn_Refresh->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
