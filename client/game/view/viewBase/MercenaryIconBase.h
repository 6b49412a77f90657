#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One mercenary cell: its base button, portrait, quality frame, lock, the unlock stage, the status word
// and a low text the cell never shows.
class MercenaryIconBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 98;

    MercenaryIconBase();

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> imageIcon, qualitybg, lockImage;
    engine::Ptr<engine::TextField> txt_1, txt_2, txt_3;
};

}  // namespace game::view::viewBase
