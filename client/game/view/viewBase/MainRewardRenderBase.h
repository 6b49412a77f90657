#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The loot tile of the stage panel: the button `but_bg` holding the picture, the quality frame, the name
// and the hidden soul mark.
class MainRewardRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float W = 98, H = 105;
    MainRewardRenderBase();

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> icon, quality, hun;
    engine::Ptr<engine::TextField> txt_name;
};

}  // namespace game::view::viewBase
