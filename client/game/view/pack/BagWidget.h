#pragma once
#include <memory>
#include <string>

#include "client/game/base/Widget.h"
#include "engine/text/TextField.h"

namespace game::data {
class WidgetData;
}

namespace game::view::pack {

// The item picture of a bag cell: a hero soul shows its hero's head, any other item its picture. It is
// not dragged. It can make one count text beside it, in its parent.
class BagWidget : public base::Widget {
public:
    BagWidget();

    // The count text made by WidgetNumberToTextField, or null.
    engine::Ptr<engine::TextField> _textFontNumber;

    void setWidgetData(const std::shared_ptr<data::WidgetData>& item);
    // The texture name it draws for an item.
    static std::string pictureOf(const data::WidgetData& item);
    const std::shared_ptr<data::WidgetData>& widgetData() const { return item_; }
    // The first call makes the count text (the prefix and the number, 85 x 32, white, not touchable) at
    // (x, y) in this picture's parent; later calls only record the number.
    void WidgetNumberToTextField(int num, float x, float y, const std::string& fontName = "myFont",
                                 const std::string& ago = "", float size = 21,
                                 engine::HAlign hAlign = engine::HAlign::Center);
    int number() const { return number_; }

private:
    std::shared_ptr<data::WidgetData> item_;
    int number_ = 0;
};

}  // namespace game::view::pack
