#pragma once
#include <cstdint>

#include "client/game/view/arena/ConvertEntry.h"
#include "client/game/view/viewBase/ConvertItemViewBase.h"

namespace game::view::arena {

// One offer cell: the item in its quality frame (soul mark for hero souls), name and price.
class ConvertItemView : public viewBase::ConvertItemViewBase {
public:
    static bool isHeroSoul(std::int32_t type) { return type > 30000 && type < 40000; }

protected:
    void onDataChanged() override;
};

}  // namespace game::view::arena
