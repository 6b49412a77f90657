#pragma once
#include <memory>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class List;
}
namespace game::data {
class WidgetData;
}

namespace game::view::blacksmith::render {

// One cell of the smithy's item lists: an item's picture, quality frame and level, or an empty filler
// cell. The list's one selection clip goes to the selected item's cell.
class EquipRender : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 98, GAP = 5, TOP = 15;
    static constexpr int COLUMNS = 3, PAGE = 12;

    explicit EquipRender(engine::Ptr<engine::DisplayObject> selectedAnimation);

    engine::Ptr<engine::Button> btn;
    engine::Ptr<engine::Image> quality, icon;
    engine::Ptr<engine::TextField> txt;

    const std::shared_ptr<data::WidgetData>& item() const { return item_; }
    void dispose() override;

    // The smithy's item list: tiles of 3 a row, four rows a page, virtual, cells sharing the clip.
    static engine::Ptr<engine::List> makeList(const engine::Ptr<engine::DisplayObject>& selectedAnimation);
    // Sorted by quality, level and wearer, each descending, padded with filler items to a page.
    static std::vector<std::shared_ptr<data::WidgetData>> sortedPadded(
        std::vector<std::shared_ptr<data::WidgetData>> list);

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    void takeClip();
    engine::Ptr<engine::DisplayObject> selectedAnimation_;
    std::shared_ptr<data::WidgetData> item_;
};

}  // namespace game::view::blacksmith::render
