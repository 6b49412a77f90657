#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/view/arena/EmbattleShowItem.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The defence line-up editor: the list of heroes on the left, the nine line-up cells under their front,
// middle and back labels on the right, the defence power and the save button.
class ArenaEmbattleDialogBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 820;
    static constexpr float HEIGHT = 500;
    // The list's view: four rows of three 100 x 100 tiles.
    static constexpr float LIST_W = 320, LIST_H = 424, GAP_X = 10, GAP_Y = 8;
    ArenaEmbattleDialogBase();

    engine::Ptr<engine::List> list_hero;
    std::array<engine::Ptr<arena::EmbattleShowItem>, 9> emb;  // cells 1..9
    engine::Ptr<engine::TextField> txtPowerTitle, txtPower;
    engine::Ptr<com::components::Scale9Button> enter_Scale9Button;

    void dispose() override;
};

}  // namespace game::view::viewBase
