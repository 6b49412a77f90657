/*
 * Builds the arena's frame, title bar and tabs in the constructor, and registers the honour text,
 * the close button and the tabs by name. What a tab shows is not decided here; this class supplies
 * the controls alone.
 */
#include "client/game/view/viewBase/ArenaDialogBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

ArenaDialogBase::ArenaDialogBase() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(LayoutKit::scale9("ui_pvp_biaotilan", 20, 14, WIDTH - 40, 56));
    addChild(LayoutKit::image("ui_juedouchang_taitou_wenzi", 40, 20));
    addChild(LayoutKit::image("ui_rongyuzhi_01_tubiao", 620, 24));
    txtfigthNum = LayoutKit::text(660, 26, 160, 32, 24, 0xffffff);
    addChild(txtfigthNum);
    registerField("txtfigthNum", txtfigthNum);
    // The member is a plain DisplayObject, so the button is finished through this local pointer
    // first.
    auto close = std::make_shared<engine::Button>(LayoutKit::texture("ui_guanbi_anniu"));
    close->setPosition(WIDTH - 70, 10);
    btn_close = close;
    addChild(btn_close);
    registerField("btn_close", btn_close);
    // Pointers to the members let one loop fill them; the order here ties each member to its
    // position and its registered name.
    engine::Ptr<com::components::TabButton>* tabs[] = {&tab_1, &tab_2, &tab_3, &tab_4};
    // Tabs step down by 108, at y 90, 198, 306 and 414; index 0 registers as tab_1.
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        auto t = std::make_shared<com::components::TabButton>(LayoutKit::texture("ui_pvp_yeqian_01"),
                                                              LayoutKit::texture("ui_pvp_yeqian_02"));
        t->setPosition(24, 90 + 108 * static_cast<float>(i));
        addChild(t);
        registerField("tab_" + std::to_string(i + 1), t);
        *tabs[i] = t;
    }
}

}  // namespace game::view::viewBase
