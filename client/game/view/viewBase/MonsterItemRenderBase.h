#pragma once
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The enemy tile of the stage panel: a frame, the portrait `head` and the ordinary and boss frames over it.
class MonsterItemRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float W = 110, H = 95;
    MonsterItemRenderBase();

    engine::Ptr<engine::Image> head, headBtn1, headBtn2;
};

}  // namespace game::view::viewBase
