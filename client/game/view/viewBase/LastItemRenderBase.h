#pragma once
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One recent-winner row: a half-opaque plate under the name and the wider prize.
class LastItemRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 504, HEIGHT = 30;

    LastItemRenderBase();

    engine::Ptr<engine::Scale9Image> plate;
    engine::Ptr<engine::TextField> nameTxt, awardTxt;
};

}  // namespace game::view::viewBase
