#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace game::data {
class WidgetData;
}
namespace game::view::pack {
class PackGrid;
}

namespace game::view::blacksmith::render {

// A page of twelve item cells (3 × 4) over a list padded with empty records; a tap on a real item calls
// `onChoose`. The page shown is the one holding the chosen item.
class EquipGrid : public engine::Sprite {
public:
    static constexpr int CELLS = 12;

    EquipGrid();

    std::vector<engine::Ptr<pack::PackGrid>> cells;
    std::function<void(const std::shared_ptr<data::WidgetData>&)> onChoose;

    // Sorted by quality, level and wearer, each descending, padded to a page.
    static std::vector<std::shared_ptr<data::WidgetData>> sortedPadded(
        std::vector<std::shared_ptr<data::WidgetData>> list);

    void setList(std::vector<std::shared_ptr<data::WidgetData>> list);
    const std::vector<std::shared_ptr<data::WidgetData>>& list() const { return list_; }
    // Shows the page holding the item; false when the list does not hold it.
    bool showItem(const std::shared_ptr<data::WidgetData>& item);
    int page() const { return page_; }
    // The chosen item's cell carries the selection clip while its page shows.
    void setChosen(const std::shared_ptr<data::WidgetData>& item);
    const engine::Ptr<engine::DisplayObject>& marker() const { return marker_; }
    void draw();

private:
    std::vector<std::shared_ptr<data::WidgetData>> list_;
    int page_ = 0;
    std::shared_ptr<data::WidgetData> chosen_;
    engine::Ptr<engine::DisplayObject> marker_;
    std::vector<engine::Connection> taps_;
};

}  // namespace game::view::blacksmith::render
