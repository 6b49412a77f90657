#pragma once
#include "client/game/view/gameover/ResultView.h"

namespace game::view::gameover {

// The lose dialog: a hint, the fight-again and return buttons.
class LostView : public ResultView {
public:
    void init() override;
    void show() override;

    engine::Ptr<engine::TextField> txt_hint;

protected:
    std::string titleKey() const override { return "battle_lost_title"; }
};

}  // namespace game::view::gameover
