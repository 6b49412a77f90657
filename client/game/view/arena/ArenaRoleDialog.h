#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace game::view::arena {

class ArenaCreateNameRender;

// The rival card, read-only: name, guild, rank, power, wins, VIP level, portrait and the rival's heroes
// on nine cells (cell = seat − 10 for seats 11..19, seat − 20 for 21..29).
class ArenaRoleDialog : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 640;
    static constexpr float HEIGHT = 520;
    ArenaRoleDialog();

    engine::Ptr<engine::TextField> zltitle, txtVip, txtNameTitle, txtName, txtGhTitle, txtGh, txtRankTitle,
        txtRank, txtPowerTitle, txtPower, txtNumTitle, txtNum;
    engine::Ptr<ArenaCreateNameRender> hero;
    std::array<engine::Ptr<engine::Button>, 9> embtn;

    // The cell 1..9 of a seat the reply names, or 0 for none.
    static int cellOfSeat(int seat);

    void init() override;
    void show() override;
};

}  // namespace game::view::arena
