#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith::render {

// A slot of the smithy: the chosen item or stone with its quality frame, or the empty look with the add
// mark. The pictures and the text sit inside the button, so a tap anywhere on the cell triggers it.
class EquipContainer : public engine::Sprite {
public:
    static constexpr float SIZE = 98;

    EquipContainer();

    engine::Ptr<engine::Button> btnBg;
    engine::Ptr<engine::Image> icon, quality, ad;
    engine::Ptr<engine::TextField> txt;

    // Shows the item's picture and frame and hides the add mark; `withLevel` writes "+ " and the level
    // (nothing at level 0). None: the quality-0 frame and the add mark.
    void setItem(const std::shared_ptr<data::Goods>& item, bool withLevel = true);
    const std::shared_ptr<data::Goods>& item() const { return item_; }

private:
    std::shared_ptr<data::Goods> item_;
};

}  // namespace game::view::blacksmith::render
