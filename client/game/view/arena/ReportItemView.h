#pragma once
#include "client/game/view/viewBase/ReportItemViewBase.h"

namespace game::view::arena {

// One battle report: victory or defeat mark, the opponent's portrait, name and power, and revenge for a
// lost fight.
class ReportItemView : public viewBase::ReportItemViewBase {
public:
    ReportItemView();

protected:
    void onDataChanged() override;

private:
    void onRevenge(engine::Event& e);
};

}  // namespace game::view::arena
