#pragma once
#include "client/game/view/viewBase/ArenaRoleDialogBase.h"

namespace game::view::arena {

// The rival card, read-only: name, guild, rank, power, wins, VIP level, portrait and the rival's heroes
// on nine cells (cell = seat − 10 for seats 11..19, seat − 20 for 21..29).
class ArenaRoleDialog : public viewBase::ArenaRoleDialogBase {
public:
    // The cell 1..9 of a seat the reply names, or 0 for none.
    static int cellOfSeat(int seat);

    void init() override;
    void show() override;
};

}  // namespace game::view::arena
