#pragma once
#include <memory>

#include "client/game/view/viewBase/EquipContainerBase.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith::render {

// A slot of the smithy: the chosen item or stone with its quality frame, or the empty look with the add
// mark. The pictures and the text sit inside the button, so a tap anywhere on the cell triggers it.
class EquipContainer : public viewBase::EquipContainerBase {
public:
    EquipContainer();

    // Shows the item's picture and frame and hides the add mark; `withLevel` writes "+ " and the level
    // (nothing at level 0). None: the quality-0 frame and the add mark.
    void setItem(const std::shared_ptr<data::Goods>& item, bool withLevel = true);
    const std::shared_ptr<data::Goods>& item() const { return item_; }

private:
    std::shared_ptr<data::Goods> item_;
};

}  // namespace game::view::blacksmith::render
