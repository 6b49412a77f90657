/*
 * Fills a horizontal pager from the shared VIP level list and moves it with two arrows. Page
 * numbers double as indexes into that list, so the code relies on one tile filling one page and on
 * the list being in level order.
 */
#include "client/game/view/vip/VipInfoView.h"

#include <algorithm>

#include "client/game/data/VipData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/vip/VipRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::vip {

void VipInfoView::init() {
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledColumns;
    layout.paging = engine::Paging::Horizontal;
    layout.useSquareTiles = false;
    list_vip->setLayout(layout);
    list_vip->setItemSize(VipRender::WIDTH, VipRender::HEIGHT);
    list_vip->setItemRendererFactory([] { return std::make_shared<VipRender>(); });
    list_vip->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_vip->setSelectable(false);
    list_vip->setDataProvider(engine::ListCollection::of(game::data::VipData::list));
    // Comes after the data provider, so that the pages exist. A level outside the list leaves the
    // pager where it starts.
    const int level = managers::GameMgr::instance()->vip;
    if (level >= 0 && static_cast<std::size_t>(level) < game::data::VipData::list.size())
        list_vip->scrollToPage(level, 0, 0);
}

void VipInfoView::addListenerHandler() {
    addViewListener(btn_left, engine::Event::TRIGGERED, delegate(&VipInfoView::onLeft));
    addViewListener(btn_right, engine::Event::TRIGGERED, delegate(&VipInfoView::onRight));
}

int VipInfoView::page() const {
    return list_vip->horizontalPageIndex();
}

void VipInfoView::onLeft(engine::Event&) {
    // A tap during a scroll is dropped, so the target is counted from a page at rest.
    if (list_vip->isScrolling()) return;
    list_vip->scrollToPage(std::max(0, page() - 1), 0, 0.3f);
}

void VipInfoView::onRight(engine::Event&) {
    if (list_vip->isScrolling()) return;
    // The cast to int comes before the subtraction: an empty list gives -1, raised to 0, where an
    // unsigned size would wrap round. With 16 levels the last page is 15.
    const int last = std::max(0, static_cast<int>(game::data::VipData::list.size()) - 1);
    list_vip->scrollToPage(std::min(last, page() + 1), 0, 0.3f);
}

}  // namespace game::view::vip
