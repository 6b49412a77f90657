#pragma once

#include "client/com/view/View.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The guide list panel's layout (408 x 570): the background and the virtual list `list_equip`, one column
// of 360 x 127 cells between insets of 7, four rows high, scrolling vertically. The users set its layout,
// cell size and renderers.
class GoodsGuideListBase : public com::view::View {
public:
    static constexpr float kWidth = 408, kHeight = 570;
    static constexpr float kRowWidth = 360, kRowHeight = 127, kRowGap = 5, kInset = 7;

    GoodsGuideListBase();

    // Centred on the screen by the panel's size, with no vertical offset.
    void setToCenter(int dx = 0, int dy = 0) override;

    engine::Ptr<engine::Scale9Image> ui_tipstanchukuangdi01_jiemian00;
    engine::Ptr<engine::List> list_equip;
};

}  // namespace game::view::viewBase
