#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The rival card: title, portrait over the VIP badge, five titled values, and the nine line-up cells
// under their front, middle and back labels.
class ArenaRoleDialogBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 640;
    static constexpr float HEIGHT = 520;
    ArenaRoleDialogBase();

    engine::Ptr<engine::TextField> zltitle, txtVip, txtNameTitle, txtName, txtGhTitle, txtGh, txtRankTitle,
        txtRank, txtPowerTitle, txtPower, txtNumTitle, txtNum;
    engine::Ptr<arena::ArenaCreateNameRender> hero;
    std::array<engine::Ptr<engine::Button>, 9> embtn;
    std::array<engine::Ptr<engine::Image>, 9> emb, single;
};

}  // namespace game::view::viewBase
