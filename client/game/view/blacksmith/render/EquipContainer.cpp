/*
 * Shows one item or stone as a pressable slot: the constructor moves the pictures and text into
 * the button, and setItem redraws them all from the item given.
 */
#include "client/game/view/blacksmith/render/EquipContainer.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::blacksmith::render {

using L = viewBase::WidgetLayout;

EquipContainer::EquipContainer() {
    // The cell presses as one button: the other controls go into its content.
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, ad, txt}) {
        part->setTouchable(false);
        btnBg->contents()->addChild(part);
    }
}

void EquipContainer::setItem(const std::shared_ptr<data::Goods>& item, bool withLevel) {
    item_ = item;
    icon->setVisible(item != nullptr);
    ad->setVisible(item == nullptr);
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(item ? item->quality : 0)));
    // Without an item the icon keeps its last texture, which does not show because it was hidden
    // above.
    if (item) icon->setTexture(L::texture(item->picture));
    txt->setText(item && withLevel && item->level > 0 ? "+ " + std::to_string(item->level) : "");
}

}  // namespace game::view::blacksmith::render
