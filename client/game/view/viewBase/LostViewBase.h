#pragma once
#include "client/game/view/gameover/ResultView.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The layout of the lose dialog over the shared result panel: the hint rows between two dividers and the
// arena's tip.
class LostViewBase : public gameover::ResultView {
public:
    void init() override;

    engine::Ptr<engine::Sprite> list_view;
    // The divider lines above and below the hint rows.
    engine::Ptr<engine::DisplayObject> ui_zhuangshixianquan02_jiemian271100,
        ui_zhuangshixianquan02_jiemian271462;
    engine::Ptr<engine::TextField> txt_tip;
};

}  // namespace game::view::viewBase
