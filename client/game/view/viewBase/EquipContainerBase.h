#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The smithy slot's layout (98 x 98): the button, the item's picture, its quality frame, the add mark and
// the level text.
class EquipContainerBase : public engine::Sprite {
public:
    static constexpr float SIZE = 98;

    EquipContainerBase();

    engine::Ptr<engine::Button> btnBg;
    engine::Ptr<engine::Image> icon, quality, ad;
    engine::Ptr<engine::TextField> txt;
};

}  // namespace game::view::viewBase
