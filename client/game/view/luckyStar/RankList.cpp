/*
 * Builds a fixed-width scrolling column whose rows come from the factory the subclass passes in;
 * its content changes only by swapping the whole data provider.
 */
#include "client/game/view/luckyStar/RankList.h"

#include <memory>
#include <utility>

#include "engine/ui/ListCollection.h"

namespace game::view::luckyStar {

RankList::RankList(float height, float rowHeight, engine::List::RendererFactory factory) {
    list = std::make_shared<engine::List>();
    list->setSize(WIDTH, height);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::Vertical;
    layout.verticalGap = 1;
    layout.paddingTop = 1;
    list->setLayout(layout);
    list->setSelectable(false);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list->setItemSize(WIDTH, rowHeight);
    list->setItemRendererFactory(std::move(factory));
    addChild(list);
}

void RankList::show(std::vector<std::any> rows) {
    // A new collection replaces the old one, so rows are never merged and an empty vector empties
    // the box.
    list->setDataProvider(std::make_shared<engine::ListCollection>(std::move(rows)));
}

}  // namespace game::view::luckyStar
