#pragma once
#include <any>
#include <cstddef>

#include "engine/display/Sprite.h"

namespace engine {

class List;

// Base of the rows and tiles of a List. The list recycles renderers: one renderer shows one item after
// another while the list scrolls, so a subclass redraws everything that depends on the item in
// onDataChanged(). The list sets index, then data, then the selection.
class ListItemRenderer : public Sprite {
public:
    const std::any& data() const { return data_; }
    void setData(std::any data);
    // The item's index in the list's collection.
    std::size_t index() const { return index_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // The list showing this renderer, or null once it let it go.
    engine::List* owner() const { return owner_; }

    // A fixed size for layout; 0 means the bounds.
    void setSize(float width, float height);
    float width() const override;
    float height() const override;

protected:
    virtual void onDataChanged() {}
    virtual void onSelectedChanged() {}

private:
    friend class engine::List;
    std::any data_;
    std::size_t index_ = 0;
    bool selected_ = false;
    engine::List* owner_ = nullptr;
    float fixedWidth_ = 0, fixedHeight_ = 0;
};

}  // namespace engine
