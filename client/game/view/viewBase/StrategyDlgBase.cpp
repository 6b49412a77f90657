/*
 * Builds the strategy dialog's fixed parts: a three-piece frame starting 70 below the top, a tab
 * row above it and a card list over an inner panel. Children are added from back to front, and the
 * interactive widgets are then registered by name.
 */
#include "client/game/view/viewBase/StrategyDlgBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

StrategyDlgBase::StrategyDlgBase() : Dialog(true) {
    // The frame: its left piece, the middle stretched sideways, the left piece mirrored on the right.
    addChild(L::image("ui_wudixingyunxing_xingxing_goumaikuang1", 0, FRAME_Y));
    // The middle piece spans what two 60-wide ends leave free: from x 60, 800 - 120 = 680 wide, to
    // x 740.
    addChild(L::scale9("ui_wudixingyunxing_xingxing_goumaikuang2", 60, FRAME_Y, WIDTH - 120, 301));
    auto right = L::image("ui_wudixingyunxing_xingxing_goumaikuang1", WIDTH, FRAME_Y);
    // A horizontal scale of -1 makes the piece extend leftwards from its x, which is why it is
    // placed at the right edge, WIDTH, and not at WIDTH - 60.
    right->setScaleX(-1);
    addChild(right);
    auto tab = [](const char* name, const char* label, float x) {
        auto t = std::make_shared<com::components::TabButton>(
            L::texture("ui_button_tiebaomutouanjian"), L::texture("ui_button_tiebaomutouanjian_liang"));
        t->setName(name);
        t->setFontSize(28);
        const std::string shown = com::langue::Langue::getLangue(label);
        // The label is both the lookup key and the fallback: when the lookup gives an empty
        // string, the tab shows the label itself.
        t->setText(shown.empty() ? label : shown);
        t->setPosition(x, 0);
        return t;
    };
    tab_1 = tab("tab_1", "富人攻略", 60);
    tab_2 = tab("tab_2", "强人指南", 230);
    tabMenu = std::make_shared<com::components::TabMenu>(std::vector{tab_1, tab_2});
    tabMenu->setName("tabMenu");
    btn_close = L::button("ui_Buyingdiamond_button_guanbi", WIDTH - 56, FRAME_Y - 28);
    // Added before the loop below so that the panel lies under the list and the close button.
    addChild(L::scale9("ui_gongyong_di_9gongge", 36, FRAME_Y + 4, WIDTH - 72, 293));
    list_btn = std::make_shared<engine::List>();
    list_btn->setSize(720, 300);
    list_btn->setPosition(40, FRAME_Y);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{tabMenu, btn_close, list_btn})
        addChild(c);
    registerField("tab_1", tab_1);
    registerField("tab_2", tab_2);
    registerField("tabMenu", tabMenu);
    registerField("btn_close", btn_close);
    registerField("list_btn", list_btn);
}

}  // namespace game::view::viewBase
