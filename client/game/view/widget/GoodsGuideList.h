#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "client/game/view/viewBase/GoodsGuideListBase.h"
#include "client/game/view/widget/GoodsGuideListRender.h"
#include "engine/anim/TweenOptions.h"
#include "engine/ui/ScrollContainer.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The list panel of the guide dialogs (408 x 570): item cells of 360 x 127 in one column, scrolling
// vertically. The rows arrive at the end of the open tween, and row `index` is selected then.
class GoodsGuideList : public viewBase::GoodsGuideListBase {
public:
    // The guides slide the list and a panel of its size to stand centred side by side, kGap apart.
    static constexpr float kGap = 4;
    static constexpr double kSlideSeconds = 0.3;

    GoodsGuideList();

    std::vector<std::shared_ptr<game::data::Goods>> list;  // set before the open tween
    std::size_t index = 0;

    // Grows the panel to its size around its centre in 0.3 s, then shows `list` and selects row `index`.
    void easingIn() override;
    // The list's x centred alone, or with a panel beside it on the right (at x + kWidth + kGap).
    static float centredX(bool withPanel);
    // The guides' slide of an x: kSlideSeconds, "easeOut".
    static engine::TweenOptions slideTo(float x, std::function<void()> done = {});
    // The rows become `list`; nothing is selected.
    void fill();
    // Shows the glow on row k and fires "10_0" with its item.
    void select(std::size_t k);
    // The rows draw their items again (owned copies, hero colours).
    void redraw();
    const std::vector<engine::Ptr<GoodsGuideListRender>>& rows() const { return rows_; }
    int selected() const { return selected_; }
    // Whether the item is that of the selected row (the bus event "10_0" reaches every guide).
    bool isSelected(const std::shared_ptr<game::data::Goods>& item) const;

    void dispose() override;

private:
    void clearRows();
    std::vector<engine::Ptr<GoodsGuideListRender>> rows_;
    int selected_ = -1;
};

}  // namespace game::view::widget
