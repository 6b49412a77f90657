/*
 * Shows a shop item's picture inside the background's contents; an item without a picture leaves
 * the icon's earlier texture in place.
 */
#include "client/game/view/component/BuyRender.h"

namespace game::view::component {

BuyRender::BuyRender() {
    bg->contents()->addChild(icon);
    bg->contents()->addChild(quality);
}

void BuyRender::onDataChanged() {
    const auto* item = std::any_cast<Item>(&data());
    if (item && item->picture) icon->setTexture(item->picture);
}

void BuyRender::dispose() {
    if (bg) bg->dispose();
    BuyRenderBase::dispose();
}

}  // namespace game::view::component
