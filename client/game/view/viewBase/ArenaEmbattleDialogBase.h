#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/view/arena/ArenaLineUp.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The defence line-up editor: a page of hero cells on the left, the nine line-up cells under their
// front, middle and back labels on the right, the defence power and the save button.
class ArenaEmbattleDialogBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 820;
    static constexpr float HEIGHT = 500;
    ArenaEmbattleDialogBase();

    // A framed hero square; the tick marks a list entry that is seated.
    struct Slot {
        engine::Ptr<engine::Button> bg;
        engine::Ptr<engine::Image> hero_icon, heroQuality, gou;
    };
    std::array<Slot, arena::ArenaLineUp::PAGE> entries;  // the list page
    std::array<Slot, 9> emb;                             // cells 1..9
    engine::Ptr<engine::TextField> txtPowerTitle, txtPower;
    engine::Ptr<com::components::Scale9Button> enter_Scale9Button;
};

}  // namespace game::view::viewBase
