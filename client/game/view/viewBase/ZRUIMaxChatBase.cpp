/*
 * Builds the full chat window in its constructor and releases part of it in dispose(). Backgrounds
 * are added first, then the tabs, the message list, the input bar, the horn text and the close
 * button, so the interactive parts come after what lies behind them. Positions right of the tabs
 * are mostly offsets from ROWS_X and ROWS_Y. Sending and tab switching are not wired here.
 */
#include "client/game/view/viewBase/ZRUIMaxChatBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/TabLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ZRUIMaxChatBase::ZRUIMaxChatBase() : TabDialog(false) {
    bgImage = L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 900, 560);
    bgImage->setTouchable(false);
    addChild(bgImage);
    bgImage1 = L::scale9("ui_dicengying02_jiemian", ROWS_X, ROWS_Y, 738, 455);
    addChild(bgImage1);
    // The input bar is two nested plates: the inner one is inset by 4 on each side, 560 - 8 = 552
    // by 62 - 8 = 54.
    addChild(L::scale9("ui_danxiangkuangdi", ROWS_X, 484, 560, 62));
    bgImage0 = L::scale9("ui_dicengying02_jiemian", ROWS_X + 4, 488, 552, 54);
    addChild(bgImage0);
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", ROWS_X, 478, 738, 4));
    tab_1 = TabLayout::tab("tab_1", 12, 24, 26);
    tab_2 = TabLayout::tab("tab_2", 12, 96, 26);
    tab_3 = TabLayout::tab("tab_3", 12, 168, 26);
    for (const auto& t : {tab_1, tab_2, tab_3}) addChild(t);
    chatMessages = std::make_shared<chat::base::ZRMessageList>();
    chatMessages->setName("chatMessages");
    // Size and position match bgImage1, the plate behind the rows; change them together.
    chatMessages->setSize(738, 455);
    chatMessages->setPosition(ROWS_X, ROWS_Y);
    addChild(chatMessages);
    txt_input = LayoutKit::input(ROWS_X + 12, 492, 536, 46, 30, 0xFFFFCC);
    txt_input->setName("txt_input");
    addChild(txt_input);
    // Ends at 710 + 168 = 878, flush with the right edge of the rows at 140 + 738.
    enter_Scale9Button = L::button9("ui_lv03_01_anniu", ROWS_X + 570, 484, 168, 62, 28);
    enter_Scale9Button->setName("enter_Scale9Button");
    addChild(enter_Scale9Button);
    // Lies over the top right corner of the rows, so it is added after them, and it stays hidden
    // until other code shows it.
    text_horn = L::text(ROWS_X + 538, ROWS_Y + 4, 196, 32, 24, 0xFFFFCC, engine::HAlign::Center);
    text_horn->setName("text_horn");
    text_horn->setVisible(false);
    addChild(text_horn);
    // Over the frame's left edge, yet whole on the screen.
    btn_close = L::button("icon_liaotianguanbi_tubiao", -16, 470);
    btn_close->setName("btn_close");
    addChild(btn_close);
    registerField("btn_close", btn_close);
    registerField("enter_Scale9Button", enter_Scale9Button);
    registerField("tab_1", tab_1);
    registerField("tab_2", tab_2);
    registerField("tab_3", tab_3);
    registerField("text_horn", text_horn);
    registerField("txt_input", txt_input);
    registerField("chatMessages", chatMessages);
}

// Releases the tabs and the close button, skipping null ones, before the base class does its own
// disposal.
void ZRUIMaxChatBase::dispose() {
    for (const auto& t : {tab_1, tab_2, tab_3})
        if (t) t->dispose();
    if (btn_close) btn_close->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
