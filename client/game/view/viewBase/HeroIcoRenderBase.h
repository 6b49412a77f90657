#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The hero cell's layout: background button, portrait, quality frame, line-up mark, the buy-slot caption
// and count, and the level.
class HeroIcoRenderBase : public engine::ListItemRenderer {
public:
    static constexpr const char* EMPTY_FRAME = "ui_gongyong_100yingxiongkuang_kong";
    // Language key of the caption above the buy-slot count.
    static constexpr const char* BUY_CAPTION = "扩充";

    HeroIcoRenderBase();

    engine::Ptr<engine::Button> tag_bg;
    engine::Ptr<engine::Image> ico_head;
    engine::Ptr<engine::Image> quality;
    engine::Ptr<engine::Image> tag_battle;
    engine::Ptr<engine::TextField> txt_desopen;
    engine::Ptr<engine::TextField> textLv;
    engine::Ptr<engine::TextField> txt_open;
};

}  // namespace game::view::viewBase
