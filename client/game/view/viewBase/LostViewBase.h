#pragma once
#include "client/game/view/gameover/ResultView.h"
#include "engine/display/Sprite.h"
#include "engine/ui/List.h"

namespace game::manager {
class AssetMgr;
}

namespace game::view::viewBase {

// The layout of the lose dialog over the shared result panel: the hint rows between two dividers.
class LostViewBase : public gameover::ResultView {
public:
    void init() override;

    // The shared asset manager, where the layout's textures are looked up by name.
    engine::Ptr<manager::AssetMgr> assetMgr() const;

    // The hint rows, scrolled up and down.
    engine::Ptr<engine::List> list_view;
    // The divider lines above and below the hint rows.
    engine::Ptr<engine::DisplayObject> ui_zhuangshixianquan02_jiemian271100,
        ui_zhuangshixianquan02_jiemian271462;
};

}  // namespace game::view::viewBase
