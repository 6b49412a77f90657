#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The offers tab: three buy buttons with their currency icons under the cards, and the refresh row.
class ExtractViewBase : public com::view::View {
public:
    // The cards are the hall's large hero cards (216 x 279); each buy button is centred under its card.
    static constexpr float CARD_X0 = 180, CARD_PITCH = 230, CARD_Y = 66, CARD_W = 216, BUY_Y = 352;

    ExtractViewBase();

    engine::Ptr<com::components::Scale9Button> buyHero0_Scale9Button, buyHero1_Scale9Button,
        buyHero2_Scale9Button;
    engine::Ptr<engine::Image> diaIcon_0, diaIcon_1, diaIcon_2;
    engine::Ptr<engine::Button> btn_Refresh;
    engine::Ptr<engine::TextField> textfree, text_time, freetipTxt;

    engine::Ptr<com::components::Scale9Button> buyButton(int i) const;
    engine::Ptr<engine::Image> diaIcon(int i) const;
    void dispose() override;
};

}  // namespace game::view::viewBase
