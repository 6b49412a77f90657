#pragma once
#include <memory>
#include <string>
#include <vector>

namespace game::data {
class VipData;
}

namespace game::view::vip {

// What the VIP progress strip shows for a player's VIP record: the two level badges, the diamonds still
// missing for the next level, the bar's text and fill. At the top level the strip shows "N/A".
struct VipProgress {
    std::string currLevel;
    std::string nextLevel;
    std::string missing;
    std::string barText;
    float fillWidth = 0;

    static VipProgress of(const game::data::VipData& record,
                          const std::vector<std::shared_ptr<game::data::VipData>>& levels, float trackWidth);
};

}  // namespace game::view::vip
