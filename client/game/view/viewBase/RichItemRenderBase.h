#pragma once
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One rich-list row: a half-opaque plate under three equal columns.
class RichItemRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 504, HEIGHT = 33;

    RichItemRenderBase();

    engine::Ptr<engine::Scale9Image> plate;
    engine::Ptr<engine::TextField> nameTxt, valuesTxt, starTxt;
};

}  // namespace game::view::viewBase
