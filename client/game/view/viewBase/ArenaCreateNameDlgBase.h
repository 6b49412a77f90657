#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

// The arena registration: title, the portrait choices, the chosen portrait beside the name input with
// its prompt and the random-name button, and OK.
class ArenaCreateNameDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 700;
    static constexpr float HEIGHT = 440;
    ArenaCreateNameDlgBase();

    engine::Ptr<engine::TextField> title;
    engine::Ptr<engine::List> list_hero;
    engine::Ptr<arena::ArenaCreateNameRender> curr_hero;
    engine::Ptr<engine::TextInput> txt_input;
    engine::Ptr<engine::TextField> txt_inputBtn;
    engine::Ptr<com::components::Scale9Button> btnRandom_Scale9Button;
    engine::Ptr<com::components::Scale9Button> okBtn_Scale9Button;
};

}  // namespace game::view::viewBase
