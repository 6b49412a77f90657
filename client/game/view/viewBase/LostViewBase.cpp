/*
 * Adds the lose dialog's dividers and its scrolling hint list to the panel that ResultView sets
 * up. The work is done in init and not in a constructor, so the member pointers are null until
 * init has run.
 */
#include "client/game/view/viewBase/LostViewBase.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/gameover/LostRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

engine::Ptr<manager::AssetMgr> LostViewBase::assetMgr() const {
    return manager::AssetMgr::instance();
}

void LostViewBase::init() {
    // The base goes first so that the dividers and the list are added after whatever it adds, and
    // lie above it.
    ResultView::init();
    ui_zhuangshixianquan02_jiemian271100 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 18, 88, 684, 2);
    ui_zhuangshixianquan02_jiemian271462 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 18, 376, 684, 2);
    addChild(ui_zhuangshixianquan02_jiemian271100);
    addChild(ui_zhuangshixianquan02_jiemian271462);
    list_view = std::make_shared<engine::List>();
    list_view->setPosition(18, 96);
    // Two rows with their gap take 126 + 15 + 126 = 267. The third would start at 282, just past
    // the height of 281, so it comes into view only by scrolling.
    list_view->setSize(684, 281);
    list_view->setName("list_view");
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.verticalGap = 15;
    // The rows are 684 by 126, and square tiles would not keep that shape.
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_view->setLayout(layout);
    list_view->setSelectable(false);
    list_view->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    list_view->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    // Uses the renderer's own constants, so a change of the row size there carries over to the
    // list.
    list_view->setItemSize(gameover::LostRender::kWidth, gameover::LostRender::kHeight);
    list_view->setItemRendererFactory([] { return std::make_shared<gameover::LostRender>(); });
    addChild(list_view);
}

}  // namespace game::view::viewBase
