#pragma once
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace game::data {
class WidgetData;
}
namespace game::view::magicShop::render {
class RockTween;
}

namespace game::view::pack {

class PackGrid;

// One page of the bag: 21 cells in 7 columns and 3 rows, filled row by row, whose filled cells shake in
// sell mode.
class PackGrids : public engine::Sprite {
public:
    static constexpr int COLUMNS = 7, CELLS = 21;
    static constexpr float CELL = 98, GAP_X = 10, GAP_Y = 30;

    PackGrids();

    std::vector<engine::Ptr<PackGrid>> cells;
    bool isTween = false;

    // Cell k shows entry (pageIndex - 1) * 21 + k of the list while that index is below `openGrid`
    // (empty past the list's end), and is locked otherwise.
    void addGoodIcon(const std::vector<std::shared_ptr<data::WidgetData>>& dataList, int openGrid,
                     int pageIndex = 1);
    void tween();
    void stopTween();
    std::size_t tweenLength() const { return shakes_.size(); }
    void dispose() override;

private:
    std::vector<std::shared_ptr<magicShop::render::RockTween>> shakes_;
};

}  // namespace game::view::pack
