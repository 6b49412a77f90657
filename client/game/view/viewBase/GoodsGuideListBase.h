#pragma once

#include "client/com/view/View.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollContainer.h"

namespace game::view::viewBase {

// The guide list panel's layout (408 x 570): the background and the rows `list_equip`, one column of
// 360 x 127 cells between insets of 7, four rows high, scrolling vertically. `Rows` holds the rows: the
// drop list's virtual list, or the scroll container that the guides' item list fills row by row.
template <class Rows>
class GoodsGuideListLayout : public com::view::View {
public:
    static constexpr float kWidth = 408, kHeight = 570;
    static constexpr float kRowWidth = 360, kRowHeight = 127, kRowGap = 5, kInset = 7;

    GoodsGuideListLayout();

    // Centred on the screen by the panel's size, with no vertical offset.
    void setToCenter(int dx = 0, int dy = 0) override;

    engine::Ptr<engine::Scale9Image> ui_tipstanchukuangdi01_jiemian00;
    engine::Ptr<Rows> list_equip;
};

extern template class GoodsGuideListLayout<engine::ScrollContainer>;
extern template class GoodsGuideListLayout<engine::List>;

using GoodsGuideListBase = GoodsGuideListLayout<engine::ScrollContainer>;

}  // namespace game::view::viewBase
