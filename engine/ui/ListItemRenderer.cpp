/*
 * Stores what the list assigns to a renderer and calls the subclass hooks.
 */
#include "engine/ui/ListItemRenderer.h"

namespace engine {

void ListItemRenderer::setData(std::any data) {
    // Equal data is not filtered out, so an item changed in place is redrawn when set again.
    data_ = std::move(data);
    onDataChanged();
}

void ListItemRenderer::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    onSelectedChanged();
}

void ListItemRenderer::setSize(float width, float height) {
    fixedWidth_ = width;
    fixedHeight_ = height;
}

float ListItemRenderer::width() const {
    // A fixed size is unscaled, so the scale is applied here.
    return fixedWidth_ > 0 ? fixedWidth_ * scaleX() : Sprite::width();
}
float ListItemRenderer::height() const {
    return fixedHeight_ > 0 ? fixedHeight_ * scaleY() : Sprite::height();
}

}  // namespace engine
