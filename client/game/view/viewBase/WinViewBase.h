#pragma once
#include "client/game/view/gameover/ResultView.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The layout of the win dialog over the shared result panel: the gold (or honour) line, the dividers,
// the hero rows and the loot list.
class WinViewBase : public gameover::ResultView {
public:
    void init() override;

    engine::Ptr<engine::TextField> txt_gold;
    // The divider lines under the stars, above the loot and above the buttons.
    engine::Ptr<engine::DisplayObject> ui_zhuangshixianquan02_jiemian270100,
        ui_zhuangshixianquan02_jiemian270339, ui_zhuangshixianquan02_jiemian270463;
    engine::Ptr<engine::Image> coin_icon, goods_icon;
    // The heroes' experience, one row per hero, in one row of tiles.
    engine::Ptr<engine::List> list_hero;
    // The loot, one tile per item, scrolled sideways.
    engine::Ptr<engine::List> list_goods;
};

}  // namespace game::view::viewBase
