#pragma once
#include <memory>
#include <vector>

#include "client/game/data/Goods.h"
#include "client/game/view/gameover/ResultView.h"

namespace game::view::gameover {

// The win dialog: stars, the stage's gold (or the honour gained in the arena), the heroes' experience
// and the loot, then the fight-again and return buttons.
class WinView : public ResultView {
public:
    // The loot of the last won battle, one entry per item.
    inline static std::vector<std::shared_ptr<game::data::Goods>> rewardData;

    void init() override;
    void show() override;

    engine::Ptr<engine::TextField> txt_star, txt_gold, txt_heroes, txt_goods;

protected:
    std::string titleKey() const override { return "battle_win_title"; }
};

}  // namespace game::view::gameover
