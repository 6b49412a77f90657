#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "client/game/view/chat/base/ZRMessageList.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

// The full chat: a frame, three channel tabs down the left, the rows, the input bar with the send
// button, the horn count and the close button at the lower left.
class ZRUIMaxChatBase : public com::dialog::TabDialog {
public:
    static constexpr float ROWS_X = 140, ROWS_Y = 20;

    ZRUIMaxChatBase();

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::Scale9Image> bgImage, bgImage0, bgImage1;
    engine::Ptr<com::components::Scale9Button> enter_Scale9Button;
    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3;
    engine::Ptr<engine::TextField> text_horn;
    engine::Ptr<engine::TextInput> txt_input;
    engine::Ptr<chat::base::ZRMessageList> chatMessages;

    void dispose() override;
};

}  // namespace game::view::viewBase
