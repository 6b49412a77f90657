#pragma once
#include "client/com/components/CustomButton.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// One diamond product tile, 284 × 109, as one button: the product picture in its item frame at the left,
// the name on a plate and the price below it.
class ChargeRenderItemBase : public com::components::CustomButton {
public:
    static constexpr float WIDTH = 284, HEIGHT = 109;

    ChargeRenderItemBase();

    engine::Ptr<engine::Image> container;
    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::TextField> dValue;
    engine::Ptr<engine::TextField> cost;
};

}  // namespace game::view::viewBase
