/*
 * Shows a collection through renderers held in two places: active_ maps an item index to the
 * renderer showing it, and pool_ keeps hidden spares. Collection changes reach onCollectionChange,
 * which re-keys active_, adjusts the selection and invalidates. measureContent sizes the grid,
 * then layoutContent asks it for the items near the view and binds renderers to them, so measuring
 * has to come first. Spares stay children of the view port and are hidden, not removed.
 */
#include "engine/ui/List.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Error.h"

namespace engine {

// Starts with an empty collection so that data_ is never null; setDataProvider keeps that rule by
// replacing null with an empty collection.
List::List() : data_(std::make_shared<ListCollection>()) {
    dataConnection_ =
        data_->onChange.add([this](ListCollection::Change c, std::size_t i) { onCollectionChange(c, i); });
}

// Callers may still hold renderers obtained from rendererAt or activeRenderers, so their raw
// owner_ pointers are cleared before the list goes.
List::~List() {
    for (auto& [i, r] : active_) r->owner_ = nullptr;
    for (auto& r : pool_) r->owner_ = nullptr;
}

void List::dispose() {
    dataConnection_.disconnect();
    for (auto& [i, r] : active_) r->owner_ = nullptr;
    for (auto& r : pool_) r->owner_ = nullptr;
    active_.clear();
    pool_.clear();
    Scroller::dispose();
}

void List::setDataProvider(Ptr<ListCollection> data) {
    if (!data) data = std::make_shared<ListCollection>();
    data_ = std::move(data);
    dataConnection_ =
        data_->onChange.add([this](ListCollection::Change c, std::size_t i) { onCollectionChange(c, i); });
    // Renderers in active_ keep their indices but still show the old collection's items, so the
    // next layout must set their data again.
    allStale_ = true;
    if (!explicitItemSize_) measured_ = false;
    changeSelection(-1, true);
    invalidate();
}

void List::setItemRendererFactory(RendererFactory factory) {
    factory_ = std::move(factory);
    // Moves the active renderers into the pool first, so the loop below lets go of the old
    // factory's renderers from both places.
    releaseAll();
    for (auto& r : pool_) {
        r->owner_ = nullptr;
        r->removeFromParent(true);
    }
    pool_.clear();
    if (!explicitItemSize_) measured_ = false;
    invalidate();
}

void List::setLayout(const ListLayout& layout) {
    if (layout_.sameSettings(layout)) return;
    // The copy also brings the argument's computed grid, so item rectangles match this list again
    // only once measureContent has run update().
    layout_ = layout;
    setPaging(layout_.paging);
    invalidate();
}

void List::setItemSize(float width, float height) {
    // The third test matters when the list measured 50 x 20 by itself and the caller now passes 50
    // x 20: the size is equal, but it must still become explicit.
    if (width == itemWidth_ && height == itemHeight_ && explicitItemSize_ == (width > 0 && height > 0))
        return;
    itemWidth_ = width;
    itemHeight_ = height;
    // Both sides must be positive. With (100, 0) the size is not explicit, and the next measure
    // takes it from item 0's renderer.
    explicitItemSize_ = width > 0 && height > 0;
    measured_ = explicitItemSize_;
    invalidate();
}

void List::setBottomAligned(bool on) {
    VerticalAlign align = on ? VerticalAlign::Bottom : VerticalAlign::Top;
    if (layout_.verticalAlign == align && stickToBottom() == on) return;
    layout_.verticalAlign = align;
    setStickToBottom(on);
    invalidate();
}

std::any List::selectedItem() const {
    if (selectedIndex_ < 0 || static_cast<std::size_t>(selectedIndex_) >= data_->size()) return {};
    return data_->at(static_cast<std::size_t>(selectedIndex_));
}

void List::setSelectedIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= data_->size()) index = -1;
    changeSelection(index, true);
}

void List::changeSelection(int index, bool notify) {
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // The index and the renderers are updated before the event, so a listener already sees the new
    // selection.
    refreshSelection();
    if (notify) dispatchEventWith(Event::CHANGE);
}

void List::refreshSelection() {
    for (auto& [i, r] : active_) r->setSelected(isItemSelected(i));
}

void List::updateItem(std::size_t index) {
    // Goes through the collection, so its other listeners hear of the change too and an index out
    // of range throws.
    data_->updateItemAt(index);
}

void List::onCollectionChange(ListCollection::Change change, std::size_t index) {
    using C = ListCollection::Change;
    invalidate();
    switch (change) {
        // The new map avoids key clashes: inserting at 2 with renderers at 1, 2, 3 leaves them at
        // 1, 3, 4, and index 2 gets its renderer in layoutContent.
        case C::Add: {
            // Renderers keep their items: those at or after the insertion move up one index.
            std::unordered_map<std::size_t, Ptr<ListItemRenderer>> moved;
            for (auto& [i, r] : active_) {
                std::size_t ni = i >= index ? i + 1 : i;
                r->index_ = ni;
                moved.emplace(ni, r);
            }
            active_.swap(moved);
            // The selection follows its item to the new index, without a CHANGE event.
            if (selectedIndex_ >= 0 && static_cast<std::size_t>(selectedIndex_) >= index) ++selectedIndex_;
            break;
        }
        case C::Remove: {
            std::unordered_map<std::size_t, Ptr<ListItemRenderer>> moved;
            for (auto& [i, r] : active_) {
                // The removed item's renderer becomes a spare at once. Removing 2 from 1, 2, 3
                // leaves renderers at 1 and 2, the latter being the former 3.
                if (i == index) {
                    r->setVisible(false);
                    pool_.push_back(r);
                    continue;
                }
                std::size_t ni = i > index ? i - 1 : i;
                r->index_ = ni;
                moved.emplace(ni, r);
            }
            active_.swap(moved);
            if (selectedIndex_ >= 0) {
                auto sel = static_cast<std::size_t>(selectedIndex_);
                // Only losing the selected item clears the selection and dispatches CHANGE; a
                // removal before it just shifts the index down.
                if (sel == index)
                    changeSelection(-1, true);
                else if (sel > index)
                    --selectedIndex_;
            }
            break;
        }
        case C::Replace:
        case C::Update: {
            auto it = active_.find(index);
            // An item without a renderer needs nothing here, because layoutContent sets its data
            // when it comes into range.
            if (it != active_.end() && index < data_->size()) it->second->setData(data_->at(index));
            break;
        }
        case C::Reset:
            allStale_ = true;
            if (!explicitItemSize_) measured_ = false;
            changeSelection(-1, true);
            break;
    }
}

// The result may still carry another item's index, data and selection, and a spare is hidden; the
// caller sets all of these. Only a new renderer needs an owner and a parent, since spares keep
// theirs.
Ptr<ListItemRenderer> List::obtainRenderer() {
    if (!pool_.empty()) {
        Ptr<ListItemRenderer> r = std::move(pool_.back());
        pool_.pop_back();
        return r;
    }
    if (!factory_) throw Error("List: no item renderer factory");
    Ptr<ListItemRenderer> r = factory_();
    if (!r) throw Error("List: the item renderer factory gave no renderer");
    r->owner_ = this;
    viewPort()->addChild(r);
    return r;
}

void List::releaseAll() {
    for (auto& [i, r] : active_) {
        r->setVisible(false);
        pool_.push_back(r);
    }
    active_.clear();
}

void List::measureTypicalItem() {
    // An empty list stays unmeasured, so the first item added later still gives the size.
    if (measured_ || data_->empty() || !factory_) return;
    Ptr<ListItemRenderer> r = obtainRenderer();
    r->index_ = 0;
    r->setData(data_->at(0));
    itemWidth_ = r->width();
    itemHeight_ = r->height();
    measured_ = true;
    // Whatever it shows now, a later use sets its data again.
    r->index_ = std::numeric_limits<std::size_t>::max();
    r->setVisible(false);
    pool_.push_back(r);
}

void List::measureContent(float& width, float& height) {
    measureTypicalItem();
    layout_.update(data_->size(), viewWidth(), viewHeight(), itemWidth_, itemHeight_);
    width = layout_.contentWidth();
    height = layout_.contentHeight();
}

void List::layoutContent() {
    if (data_->empty()) {
        releaseAll();
        return;
    }
    Rectangle tile = layout_.itemRect(0);
    // One row (column) of margin beyond each scrollable edge: the row a drag brings in already has its
    // renderer and data, so it is drawn the frame it shows, not one frame late.
    float mx = horizontalScrollPolicy() != ScrollPolicy::Off && horizontalAxis().max() > 0 ? tile.width : 0;
    float my = verticalScrollPolicy() != ScrollPolicy::Off && verticalAxis().max() > 0 ? tile.height : 0;
    // With tiles 50 high, position 200 and a view of 300, the area runs from 150 to 550.
    Rectangle area{horizontalAxis().position() - mx, verticalAxis().position() - my, viewWidth() + 2 * mx,
                   viewHeight() + 2 * my};
    layout_.itemsIn(area, scratch_);

    // Renderers whose items stay in range are kept before the rest go to the pool, so an item in view keeps
    // its renderer (and whatever it shows) instead of being handed another one.
    std::unordered_map<std::size_t, Ptr<ListItemRenderer>> next;
    next.reserve(scratch_.size());
    for (std::size_t i : scratch_) {
        auto it = active_.find(i);
        if (it == active_.end()) continue;
        next.emplace(i, std::move(it->second));
        active_.erase(it);
    }
    for (auto& [i, r] : active_) {
        r->setVisible(false);
        pool_.push_back(std::move(r));
    }
    active_.clear();
    // Cleared before any data is set, so a reset raised by a setData call below leaves the flag
    // set for a later layout.
    bool stale = allStale_;
    allStale_ = false;
    for (std::size_t i : scratch_) {
        auto it = next.find(i);
        Ptr<ListItemRenderer> r;
        bool fresh = it == next.end();
        if (fresh) {
            r = obtainRenderer();
            next.emplace(i, r);
        } else {
            r = it->second;
        }
        // A kept renderer is stale when the content was reset, or when items inserted or removed before it
        // moved it to another index: it gets its item's data again.
        if (fresh || stale || r->index_ != i) {
            r->index_ = i;
            r->setData(data_->at(i));
        }
        // Set even for a kept renderer; a reused one may still have the selection state of its
        // former item.
        r->setSelected(isItemSelected(i));
        Rectangle rect = layout_.itemRect(i);
        r->setPosition(rect.x, rect.y);
        r->setVisible(true);
    }
    active_.swap(next);
}

void List::onTap(const Touch& touch) {
    // The target may be nested deep inside a renderer; climbing to the view port's direct child
    // finds the renderer itself.
    DisplayObject* node = touch.target();
    while (node && node->parent() != viewPort().get()) node = node->parent();
    if (!node) return;
    for (auto& [i, r] : active_) {
        if (r.get() != node) continue;
        if (!r->getBounds(nullptr).contains(touch.globalX(), touch.globalY())) return;
        itemTapped(i);
        // Leave the loop at once: the tap handler may change the collection, and
        // onCollectionChange swaps active_.
        return;
    }
}

void List::itemTapped(std::size_t index) {
    if (selectable_) setSelectedIndex(static_cast<int>(index));
}

Ptr<ListItemRenderer> List::rendererAt(std::size_t index) {
    // Applies pending changes before the lookup. Margin renderers count too, so a result does not
    // prove that the item is visible.
    validate();
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second;
}

std::vector<Ptr<ListItemRenderer>> List::activeRenderers() {
    validate();
    std::vector<Ptr<ListItemRenderer>> out;
    out.reserve(active_.size());
    for (auto& [i, r] : active_) out.push_back(r);
    // The map has no order, so the result is sorted by item index.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
    return out;
}

void List::scrollToIndex(std::size_t index, float duration) {
    validate();
    if (index >= data_->size()) return;
    Rectangle r = layout_.itemRect(index);
    if (paging() != Paging::None) {
        auto page = static_cast<int>(layout_.pageOfItem(index));
        scrollToPage(page, page, duration);
        return;
    }
    // An axis without scroll range gets NAN. In an unpadded, top-aligned vertical list with 50
    // high items and a gap of 10, item 3 gives y = 180.
    scrollToPosition(horizontalAxis().max() > 0 ? r.x : NAN, verticalAxis().max() > 0 ? r.y : NAN, duration);
}

}  // namespace engine
