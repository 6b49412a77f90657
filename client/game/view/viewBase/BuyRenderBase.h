#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The quick buy's offer tile, 98 x 98: a button, the item's icon and its frame.
class BuyRenderBase : public engine::ListItemRenderer {
public:
    BuyRenderBase();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> icon;
    engine::Ptr<engine::Image> quality;
};

}  // namespace game::view::viewBase
