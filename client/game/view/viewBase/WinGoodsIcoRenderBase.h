#pragma once
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The loot tile of the win dialog: a frame, the picture `icon`, the quality frame and the name.
class WinGoodsIcoRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float kWidth = 134, kHeight = 130;
    WinGoodsIcoRenderBase();

    engine::Ptr<engine::Image> icon, icon_quality;
    engine::Ptr<engine::TextField> goodsName;
};

}  // namespace game::view::viewBase
