#pragma once
#include <vector>

#include "client/game/view/arena/ConvertItemView.h"
#include "client/game/view/viewBase/ConvertViewBase.h"

namespace game::view::arena {

// The honour-exchange tab: every row of the exchange table, cheapest first; a tap opens the purchase.
class ConvertView : public viewBase::ConvertViewBase {
public:
    // The exchange table's offers sorted by price as numbers.
    static std::vector<ConvertEntry> offers();
    void init() override;
    void show() override;

private:
    void onChange(engine::Event& e);
};

}  // namespace game::view::arena
