#include "client/game/view/widget/GoodsDropList.h"

#include "client/game/data/Goods.h"

namespace game::view::widget {

GoodsDropList::GoodsDropList() = default;

std::vector<engine::Ptr<GoodsDropGuideRender>> GoodsDropList::fill(
    const engine::Ptr<engine::ScrollContainer>& list,
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& old, const game::data::Goods* item, float pitch,
    float x) {
    for (const auto& r : old) list->removeContent(r.get(), true);
    std::vector<engine::Ptr<GoodsDropGuideRender>> rows;
    list->setVerticalScrollPosition(0);
    if (!item) return rows;
    std::weak_ptr<engine::ScrollContainer> weak = list;
    float y = 0;
    for (const auto& place : item->getDropLocationList()) {
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        row->setData(place);
        row->setPosition(x, y);
        row->isScrolling = [weak] {
            auto l = weak.lock();
            return l && l->isScrolling();
        };
        y += pitch;
        list->addContent(row);
        rows.push_back(row);
    }
    return rows;
}

void GoodsDropList::setData(const std::shared_ptr<game::data::Goods>& item) {
    // A row of 350 stands in the middle of its tile.
    rows_ = fill(list_equip, rows_, item.get(), kTileHeight, (kTileWidth - 350) / 2);
    for (std::size_t n = 0; n < rows_.size(); ++n) registerField("row" + std::to_string(n), rows_[n]);
}

}  // namespace game::view::widget
