#pragma once
#include <vector>

#include "client/game/view/gameover/LostRender.h"
#include "client/game/view/viewBase/LostViewBase.h"
#include "client/spriter/SpriterClip.h"

namespace game::view::gameover {

// The lose dialog: up to two hints on growing stronger (each with its go-to button), the fight-again and
// return buttons.
class LostView : public viewBase::LostViewBase {
public:
    void init() override;
    void show() override;
    void dispose() override;

    // The hint types for the stage just lost: the first two of types 0-5 whose condition holds, filled
    // up with type 6; none without a main-line row (an arena fight).
    static std::vector<int> hintTypes(std::int32_t stageId);

    std::vector<engine::Ptr<LostRender>> rows;

protected:
    std::string titleKey() const override { return "battle_lost_title"; }

private:
    engine::Ptr<spriter::SpriterClip> clip_;
};

}  // namespace game::view::gameover
