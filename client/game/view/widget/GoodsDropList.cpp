/*
 * Shows an item's drop places in two ways: the class itself is a virtual list whose tiles are
 * refilled as it scrolls, while fill() builds one lasting row per place in a scroll container
 * handed in by the caller. Both give their rows a scroll test, so an open stage row ignores taps
 * while its list moves.
 */
#include "client/game/view/widget/GoodsDropList.h"

#include <functional>
#include <string>

#include "engine/ui/ListCollection.h"
#include "engine/ui/ListLayout.h"

namespace game::view::widget {

namespace {
// A taps-during-a-scroll test that holds the list weakly.
std::function<bool()> scrollingOf(std::weak_ptr<engine::Scroller> list) {
    // The rows keep this test and the list keeps the rows, so a strong pointer would close an
    // ownership ring. Once the list is gone the answer is false.
    return [list = std::move(list)] {
        auto l = list.lock();
        return l && l->isScrolling();
    };
}
}  // namespace

GoodsDropList::Tile::Tile(const std::weak_ptr<engine::List>& list)
    : row_(com::view::Clickable::create<GoodsDropGuideRender>()) {
    setSize(kTileWidth, kTileHeight);
    // A row of 350 stands in the middle of its tile.
    row_->setX((kTileWidth - 350) / 2);
    row_->isScrolling = scrollingOf(list);
    addChild(row_);
}

// Runs again when a tile is reused for another place, so visibility, name and content are all set
// anew. The condition mirrors the one in GoodsDropGuideRender::setData(), which would otherwise
// return early and leave the old texts in view.
void GoodsDropList::Tile::onDataChanged() {
    const auto* place = std::any_cast<game::data::Goods::DropLocation>(&data());
    // A drop id that names no place shows an empty tile rather than the row it showed before.
    const bool shown = place && (place->point || place->data == "0" || place->data == "-1");
    row_->setVisible(shown);
    row_->setName("row" + std::to_string(index()));
    if (shown) row_->setData(*place);
}

GoodsDropList::GoodsDropList() {
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_equip->setLayout(layout);
    list_equip->setItemSize(kTileWidth, kTileHeight);
    // The rows take their own taps.
    list_equip->setSelectable(false);
    // The list stores the factory, so capturing the list strongly would make it keep itself alive.
    std::weak_ptr<engine::List> weak = list_equip;
    list_equip->setItemRendererFactory(
        [weak]() -> engine::Ptr<engine::ListItemRenderer> { return std::make_shared<Tile>(weak); });
}

void GoodsDropList::setData(const std::shared_ptr<game::data::Goods>& item) {
    auto places = std::make_shared<engine::ListCollection>();
    if (item)
        for (auto& place : item->getDropLocationList()) places->addItem(std::move(place));
    list_equip->setDataProvider(places);
    // The panel is reused from item to item, so the scroll position of the last one is dropped.
    list_equip->setVerticalScrollPosition(0);
}

std::size_t GoodsDropList::size() const {
    const auto& data = list_equip->dataProvider();
    return data ? data->size() : 0;
}

engine::Ptr<GoodsDropGuideRender> GoodsDropList::rowAt(std::size_t i) const {
    auto tile = std::dynamic_pointer_cast<Tile>(list_equip->rendererAt(i));
    return tile ? tile->row() : nullptr;
}

// `old` should be what the previous call returned for the same list, since just those rows are
// taken out. With a pitch of 140 and three places the new rows stand at y 0, 140 and 280. For a
// null item the old rows still go and the list returns to the top.
std::vector<engine::Ptr<GoodsDropGuideRender>> GoodsDropList::fill(
    const engine::Ptr<engine::ScrollContainer>& list,
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& old, const game::data::Goods* item, float pitch,
    float x) {
    for (const auto& r : old) list->removeContent(r.get(), true);
    std::vector<engine::Ptr<GoodsDropGuideRender>> rows;
    list->setVerticalScrollPosition(0);
    if (!item) return rows;
    float y = 0;
    for (const auto& place : item->getDropLocationList()) {
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        row->setData(place);
        row->setPosition(x, y);
        row->isScrolling = scrollingOf(list);
        y += pitch;
        list->addContent(row);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace game::view::widget
