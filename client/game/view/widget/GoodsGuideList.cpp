/*
 * Runs a scrolling column of item cells with one selection. easingIn empties the list, grows the
 * panel, then calls fill before select, because select looks its item up in the rows that fill
 * created. A tap goes from the cell through its Tile to select, which marks the row and dispatches
 * the item, while the tile's glow follows the list's state. Tiles are reused for other rows, so
 * what they show is set again in onDataChanged and onSelectedChanged.
 */
#include "client/game/view/widget/GoodsGuideList.h"

#include <string>

#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Goods.h"
#include "engine/anim/Juggler.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/ListLayout.h"

namespace game::view::widget {

GoodsGuideList::Tile::Tile(std::function<void(std::size_t)> onTap)
    : row_(com::view::Clickable::create<GoodsGuideListRender>()), onTap_(std::move(onTap)) {
    setSize(kRowWidth, kRowHeight);
    // Taps while the list scrolls are part of the scroll.
    row_->addClickDuz([this](com::view::Clickable&) {
        // index() is read at the tap, not captured, so a reused tile reports the row it shows now.
        if (owner() && !owner()->isScrolling() && onTap_) onTap_(index());
    });
    addChild(row_);
}

void GoodsGuideList::Tile::onDataChanged() {
    row_->setName("row" + std::to_string(index()));
    if (const auto* item = std::any_cast<std::shared_ptr<game::data::Goods>>(&data())) row_->setData(*item);
}

void GoodsGuideList::Tile::onSelectedChanged() {
    // The cell's own selection fires "10_0"; a reused tile only shows the glow.
    row_->tag_selected->setVisible(isSelected() && row_->bg->visible());
}

GoodsGuideList::GoodsGuideList() {
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.verticalGap = kRowGap;
    layout.paddingLeft = layout.paddingRight = kInset;
    layout.horizontalAlign = engine::HorizontalAlign::Center;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_equip->setLayout(layout);
    list_equip->setItemSize(kRowWidth, kRowHeight);
    // The rows take their own taps.
    list_equip->setSelectable(false);
    // The panel owns the list and so every tile.
    list_equip->setItemRendererFactory([this]() -> engine::Ptr<engine::ListItemRenderer> {
        return std::make_shared<Tile>([this](std::size_t k) { select(k); });
    });
}

// With a screen 1000 wide and kWidth 408, the list alone starts at (1000 - 408) / 2 = 296; with a
// panel it starts at (1000 - 820) / 2 = 90.
float GoodsGuideList::centredX(bool withPanel) {
    const float screen = static_cast<float>(game::common::Constants::virtualWidth);
    return (screen - (withPanel ? 2 * kWidth + kGap : kWidth)) * 0.5f;
}

engine::TweenOptions GoodsGuideList::slideTo(float x, std::function<void()> done) {
    engine::TweenOptions slide;
    slide.properties = {{"x", x}};
    slide.transition = "easeOut";
    slide.onComplete = std::move(done);
    return slide;
}

void GoodsGuideList::easingIn() {
    // A second call during the tween would measure the centre from a panel that is already shrunk
    // and moved.
    if (isViewTweening) return;
    list_equip->setDataProvider(nullptr);
    // The centre is taken from the full size, so the panel must stand at scale 1 here. At 0.8 a
    // width of 408 then moves x right by 40.8, and each update moves it back as the scale grows.
    const float cx = x() + kWidth * 0.5f, cy = y() + kHeight * 0.5f;
    auto keepCentre = [this, cx, cy] {
        setX(cx - kWidth * scaleX() * 0.5f);
        setY(cy - kHeight * scaleY() * 0.5f);
    };
    setScale(0.8f);
    keepCentre();
    setTouchable(false);
    isViewTweening = true;
    engine::TweenOptions spec;
    spec.properties = {{"scaleX", 1.0f}, {"scaleY", 1.0f}};
    spec.transition = "easeOut";
    // The tween holds the panel weakly and stops once it is disposed.
    spec.onUpdate = keepCentre;
    spec.onComplete = [this, keepCentre] {
        isViewTweening = false;
        // The scale is set first because keepCentre reads it; together they leave the panel
        // exactly at its starting place.
        setScale(1);
        keepCentre();
        setTouchable(true);
        fill();
        select(index);
        openTweenComplete();
    };
    com::view::ViewRuntime::juggler().tween(shared_from_this(), 0.3, spec);
}

void GoodsGuideList::fill() {
    auto rows = std::make_shared<engine::ListCollection>();
    // Null entries are dropped, so a row number can differ from the position in `list`: of {a,
    // null, b}, b is row 1. `index` counts rows.
    for (const auto& item : list)
        if (item) rows->addItem(item);
    list_equip->setDataProvider(rows);
    list_equip->setVerticalScrollPosition(0);
}

std::size_t GoodsGuideList::size() const {
    const auto& data = list_equip->dataProvider();
    return data ? data->size() : 0;
}

std::shared_ptr<game::data::Goods> GoodsGuideList::itemAt(std::size_t k) const {
    // Also covers a list without a data provider, whose size() is 0, so the provider below is
    // never null.
    if (k >= size()) return nullptr;
    const auto* item = std::any_cast<std::shared_ptr<game::data::Goods>>(&list_equip->dataProvider()->at(k));
    return item ? *item : nullptr;
}

std::vector<std::shared_ptr<game::data::Goods>> GoodsGuideList::items() const {
    std::vector<std::shared_ptr<game::data::Goods>> out;
    for (std::size_t k = 0; k < size(); ++k) out.push_back(itemAt(k));
    return out;
}

engine::Ptr<GoodsGuideListRender> GoodsGuideList::rowAt(std::size_t k) const {
    auto tile = std::dynamic_pointer_cast<Tile>(list_equip->rendererAt(k));
    return tile ? tile->row() : nullptr;
}

void GoodsGuideList::select(std::size_t k) {
    auto item = itemAt(k);
    if (!item) return;
    // Set before the dispatch, so a receiver that asks isSelected with this item already gets
    // true.
    list_equip->setSelectedIndex(static_cast<int>(k));
    // Fired on every pick, also of the row already selected; a row scrolling back into view fires nothing.
    dispatch(com::view::EventType::SELECTED_TITLE_GOODS_GUIDE, item);
}

bool GoodsGuideList::isSelected(const std::shared_ptr<game::data::Goods>& item) const {
    // Compares pointers, not contents: an equal item held as another object does not match. The
    // sign is tested before the cast, which would turn a negative index into a huge one.
    return item && selected() >= 0 && itemAt(static_cast<std::size_t>(selected())) == item;
}

void GoodsGuideList::redraw() {
    for (std::size_t k = 0; k < size(); ++k) list_equip->updateItem(k);
}

void GoodsGuideList::dispose() {
    if (isDisposed()) return;
    list_equip->setDataProvider(nullptr);
    View::dispose();
}

}  // namespace game::view::widget
