#pragma once
#include <array>

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One strategy card: title, description, the "go" label and five star slots.
class StrategyRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 223, HEIGHT = 292;
    StrategyRenderBase();

    engine::Ptr<engine::Scale9Image> bg9Scale;
    engine::Ptr<engine::TextField> txt_name, txt_des;
    engine::Ptr<engine::Image> btn_go;
    std::array<engine::Ptr<engine::Image>, 5> stars;  // star_0 .. star_4
};

}  // namespace game::view::viewBase
