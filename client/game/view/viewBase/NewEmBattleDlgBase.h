#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace game::view::embattle {
class EmbattleGrid;
class EmbattleFigthView;
class BattleVideoRank;
}  // namespace game::view::embattle

namespace game::view::viewBase {

// The formation dialog's layout: the nine cells over the player's field points, the hero-list
// background and the bottom panel in the lower part, the title bar, the close button and the
// best-clear videos panel.
class NewEmBattleDlgBase : public com::dialog::Dialog {
public:
    static constexpr float LOWER_Y = 447;
    NewEmBattleDlgBase();

    // pos1..pos9: cell index 0..8 (seats 11..19).
    std::array<engine::Ptr<embattle::EmbattleGrid>, 9> pos;
    engine::Ptr<engine::Sprite> view_list;
    engine::Ptr<embattle::EmbattleFigthView> figthView;
    engine::Ptr<engine::Sprite> view_title;
    engine::Ptr<engine::TextField> view_title_text;
    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<embattle::BattleVideoRank> view_rank;
};

}  // namespace game::view::viewBase
