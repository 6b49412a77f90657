#pragma once
#include <memory>

#include "client/game/view/pack/BagWidget.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class WidgetData;
}

namespace game::view::pack {

// One item cell: an owned item with its count or level (and the soul mark of a hero soul), an empty open
// cell, or a locked cell; `frame` takes the taps. The count or level text is made anew at each filling.
class PackGrid : public engine::Sprite {
public:
    PackGrid();

    engine::Ptr<engine::Image> bg, soul, mark;
    engine::Ptr<BagWidget> icon;
    engine::Ptr<engine::Button> frame;

    void setData(std::shared_ptr<data::WidgetData> item);
    const std::shared_ptr<data::WidgetData>& data() const { return data_; }
    void off();
    // Toggles the sale mark.
    void select();
    void clearMark();
    bool isOff() const { return isOff_; }
    bool isSelect() const { return isSelect_; }
    // The count or level text shown, empty when none.
    std::string countText() const;

private:
    std::shared_ptr<data::WidgetData> data_;
    bool isOff_ = false;
    bool isSelect_ = false;
};

}  // namespace game::view::pack
