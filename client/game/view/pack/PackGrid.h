#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class WidgetData;
}

namespace game::view::pack {

// One item cell: an owned item with its count or level (and the soul mark of a hero soul), an empty open
// cell, or a locked cell; `frame` takes the taps. Also the item cells of the smithy.
class PackGrid : public engine::Sprite {
public:
    PackGrid();

    engine::Ptr<engine::Image> bg, icon, soul, mark;
    engine::Ptr<engine::Button> frame;
    engine::Ptr<engine::TextField> count;

    void setData(std::shared_ptr<data::WidgetData> item);
    const std::shared_ptr<data::WidgetData>& data() const { return data_; }
    void off();
    // Toggles the sale mark.
    void select();
    void clearMark();
    bool isOff() const { return isOff_; }
    bool isSelect() const { return isSelect_; }
    // The count or level text the cell shows for an item ("x 3", "Lv 2", "+ 5" or empty).
    static std::string countText(const data::WidgetData& item);

private:
    std::shared_ptr<data::WidgetData> data_;
    bool isOff_ = false;
    bool isSelect_ = false;
};

}  // namespace game::view::pack
