#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The hero-soul wheel tab: eight slots in a ring around the refresh button, the three draw buttons with
// their prices on the right and the refresh countdown at the bottom.
class DestinyViewBase : public com::view::View {
public:
    static constexpr float RING_X = 400, RING_Y = 290, RADIUS = 150, SLOT = 108, LIGHT = 128;
    static constexpr float LIGHT_REST = -10;

    DestinyViewBase();

    engine::Ptr<engine::Button> fushBtn;
    std::array<engine::Ptr<engine::Sprite>, 8> heroIcon;
    engine::Ptr<com::components::Scale9Button> buyBtn0_Scale9Button, buyBtn1_Scale9Button,
        buyBtn2_Scale9Button;
    engine::Ptr<engine::TextField> buyNum_0, buyNum_1, buyNum_2;
    engine::Ptr<engine::Image> buyIcon_0, buyIcon_1, buyIcon_2;
    engine::Ptr<engine::TextField> leftTmies, coinFushTime, fushTimeTitle, fushTime;

    // The portrait ("img") and light ("light") of slot i.
    engine::Ptr<engine::Image> portraitOf(int i) const;
    engine::Ptr<engine::Image> lightOf(int i) const;
    void dispose() override;
};

}  // namespace game::view::viewBase
