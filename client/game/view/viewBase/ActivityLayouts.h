#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

// The first-recharge gift: the hero card at the left, eight item boxes in two rows, the button below.
class ActivityDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 900;
    static constexpr float HEIGHT = 540;
    // The hall's large hero card (216 x 279), left of the frame around the boxes (x 300).
    static constexpr float CARD_X = 50, CARD_Y = 110;
    ActivityDlgBase();
    void dispose() override;

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<com::components::Scale9Button> Recharge;
    // Index 0 is box_2, index 7 box_9.
    std::array<engine::Ptr<engine::Image>, 8> box{};
    std::array<engine::Ptr<engine::TextField>, 8> name{};
    std::array<engine::Ptr<engine::TextField>, 8> values{};
};

// The gift-code form: one input and the redeem button.
class ActivityCodeViewBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 560;
    static constexpr float HEIGHT = 300;
    ActivityCodeViewBase();

    engine::Ptr<engine::TextInput> txt_input;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::Scale9Image> bgImage1;
};

// The prepaid-card form: card number, masked card password, OK and cancel.
class UiMyCardPayBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 520;
    static constexpr float HEIGHT = 320;
    UiMyCardPayBase();

    engine::Ptr<engine::TextInput> txt_input1;
    engine::Ptr<engine::TextInput> txt_input2;
    engine::Ptr<com::components::Scale9Button> btn_ok;
    engine::Ptr<com::components::Scale9Button> btn_cancel;
};

}  // namespace game::view::viewBase
