#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/signal/ScopedConnection.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/ListItemRenderer.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/Scroller.h"

namespace engine {

// A virtualised list: items of a ListCollection shown by recycled renderers from a factory. Only the
// items in view, plus one row or column on each scrollable side, have renderers, whatever the item
// count. Items share one size: setItemSize, or the size of the first renderer made (showing item 0).
// A tap on an item selects it when the list is selectable; "change" is dispatched whenever the selected
// index changes, also when the selection is cleared (by code, or because its item went away).
class List : public Scroller {
public:
    using RendererFactory = std::function<Ptr<ListItemRenderer>()>;

    List();
    ~List() override;

    const Ptr<ListCollection>& dataProvider() const { return data_; }
    // Clears the selection.
    void setDataProvider(Ptr<ListCollection> data);
    void setItemRendererFactory(RendererFactory factory);
    const ListLayout& layout() const { return layout_; }
    // Takes the layout's settings (type, gaps, padding, alignment, paging); they show at the next frame
    // or validate(). The list pages as its layout does.
    void setLayout(const ListLayout& layout);
    void setItemSize(float width, float height);
    // Content shorter than the view sits at the bottom, and new items keep the view at the end while it
    // shows the end (chat).
    void setBottomAligned(bool on);

    int selectedIndex() const { return selectedIndex_; }
    // -1 clears; out-of-range indices clear too.
    void setSelectedIndex(int index);
    // The selected item, or an empty any.
    std::any selectedItem() const;
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }

    // Shows the item again (after it changed in place).
    void updateItem(std::size_t index);
    // The renderer showing the item, or null when the item is not in view.
    Ptr<ListItemRenderer> rendererAt(std::size_t index);
    // The renderers in view, by item index.
    std::vector<Ptr<ListItemRenderer>> activeRenderers();
    // Every renderer made so far (in view and recycled).
    std::size_t rendererCount() const { return active_.size() + pool_.size(); }
    // The item's page when paged, else the item's start at the view's start (as far as the content allows).
    void scrollToIndex(std::size_t index, float duration = 0);
    void dispose() override;

protected:
    void measureContent(float& width, float& height) override;
    void layoutContent() override;
    void onTap(const Touch& touch) override;
    // A tap on a shown item; selects it when selectable.
    virtual void itemTapped(std::size_t index);
    virtual bool isItemSelected(std::size_t index) const { return static_cast<int>(index) == selectedIndex_; }
    // Redraws the selection state of the renderers in view.
    void refreshSelection();
    void changeSelection(int index, bool notify);

private:
    void onCollectionChange(ListCollection::Change change, std::size_t index);
    void releaseAll();
    Ptr<ListItemRenderer> obtainRenderer();
    void measureTypicalItem();

    Ptr<ListCollection> data_;
    ScopedConnection dataConnection_;
    RendererFactory factory_;
    ListLayout layout_;
    float itemWidth_ = 0, itemHeight_ = 0;
    bool explicitItemSize_ = false;
    bool measured_ = false;
    int selectedIndex_ = -1;
    bool selectable_ = true;
    std::unordered_map<std::size_t, Ptr<ListItemRenderer>> active_;
    std::vector<Ptr<ListItemRenderer>> pool_;
    // Renderers whose data must be set again (the content was reset).
    bool allStale_ = false;
    std::vector<std::size_t> scratch_;
};

}  // namespace engine
