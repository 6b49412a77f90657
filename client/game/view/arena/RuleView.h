#pragma once
#include <any>
#include <vector>

#include "client/game/view/viewBase/RuleViewBase.h"
#include "engine/display/Sprite.h"

namespace game::view::arena {

// The rules tab: the rule texts beside the player's place, band title, honour and daily diamonds.
class RuleView : public viewBase::RuleViewBase {
public:
    // The player's place in digit pictures on the rank row.
    engine::Ptr<engine::Sprite> rankSprite;

    void init() override;
    void show() override;
    void dispose() override;

private:
    void refresh();
    void onRanks(const std::vector<std::any>& args);
    void onHonor(const std::vector<std::any>& args);
};

}  // namespace game::view::arena
