#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// One draw level: the button, the level picture, the price and its currency icon.
class SarahRenderBase : public engine::Sprite {
public:
    SarahRenderBase();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> Icon, Chips;
    engine::Ptr<engine::TextField> goodsValue;
};

}  // namespace game::view::viewBase
