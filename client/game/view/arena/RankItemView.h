#pragma once
#include "client/game/view/viewBase/RankItemViewBase.h"

namespace game::view::arena {

// One opponent of the ranking: place, portrait (a tap asks for the rival card), name, power and the
// fight button.
class RankItemView : public viewBase::RankItemViewBase {
public:
    RankItemView();

    // The place at txt_1: the medal of places 1 to 3, digit pictures below them.
    engine::Ptr<engine::DisplayObject> placeMark;

    // "^." + role id + ".$" names a robot, which has no rival card.
    static bool isRobot(const std::string& name, std::int32_t rid);

protected:
    void onDataChanged() override;

private:
    void drawPlace(std::int32_t pos);
    void onFight(engine::Event& e);
    void onPortrait(engine::Event& e);
};

}  // namespace game::view::arena
