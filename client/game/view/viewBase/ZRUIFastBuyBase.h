#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The quick buy: a title, three offer slots (quantity, price) and a back button.
class ZRUIFastBuyBase : public com::dialog::TabDialog {
public:
    static constexpr float SLOT_X0 = 27, SLOT_PITCH = 168, SLOT_Y = 70;

    ZRUIFastBuyBase();

    engine::Ptr<engine::TextField> title;
    engine::Ptr<engine::TextField> caption_1, caption_2, caption_3;
    engine::Ptr<engine::TextField> price_1, price_2, price_3;
    engine::Ptr<com::components::Scale9Button> back_Scale9Button;

    // The caption and price field of slot n (1 to 3).
    engine::Ptr<engine::TextField> captionOf(int n) const;
    engine::Ptr<engine::TextField> priceOf(int n) const;
};

}  // namespace game::view::viewBase
