#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "client/game/view/viewBase/GoodsGuideListBase.h"
#include "client/game/view/widget/GoodsGuideListRender.h"
#include "engine/anim/TweenOptions.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The list panel of the guide dialogs (408 x 570): item cells of 360 x 127 in one column of a virtual list,
// scrolling vertically, whose rows are reused as it scrolls. The rows arrive at the end of the open tween,
// and row `index` is selected then.
class GoodsGuideList : public viewBase::GoodsGuideListBase {
public:
    // The guides slide the list and a panel of its size to stand centred side by side, kGap apart.
    static constexpr float kGap = 4;
    static constexpr double kSlideSeconds = 0.3;

    // A tile of the list: one item cell, named "row" and the item's index. A tap on it, unless the list
    // is scrolling, calls `onTap` with that index; the glow follows the list's selection.
    class Tile final : public engine::ListItemRenderer {
    public:
        explicit Tile(std::function<void(std::size_t)> onTap);
        const engine::Ptr<GoodsGuideListRender>& row() const { return row_; }

    protected:
        void onDataChanged() override;
        void onSelectedChanged() override;

    private:
        engine::Ptr<GoodsGuideListRender> row_;
        std::function<void(std::size_t)> onTap_;
    };

    GoodsGuideList();

    std::vector<std::shared_ptr<game::data::Goods>> list;  // set before the open tween
    std::size_t index = 0;

    // Grows the panel to its size around its centre in 0.3 s, then shows `list` and selects row `index`.
    void easingIn() override;
    // The list's x centred alone, or with a panel beside it on the right (at x + kWidth + kGap).
    static float centredX(bool withPanel);
    // The guides' slide of an x: kSlideSeconds, "easeOut".
    static engine::TweenOptions slideTo(float x, std::function<void()> done = {});
    // The rows become `list`, from the top; nothing is selected.
    void fill();
    // Shows the glow on row k and fires "10_0" with its item.
    void select(std::size_t k);
    // The rows in view draw their items again (owned copies, hero colours).
    void redraw();
    std::size_t size() const;
    // The items of the rows, from the top.
    std::vector<std::shared_ptr<game::data::Goods>> items() const;
    // The cell showing row k, or null while it is out of view.
    engine::Ptr<GoodsGuideListRender> rowAt(std::size_t k) const;
    int selected() const { return list_equip->selectedIndex(); }
    // Whether the item is that of the selected row (the bus event "10_0" reaches every guide).
    bool isSelected(const std::shared_ptr<game::data::Goods>& item) const;

    void dispose() override;

private:
    std::shared_ptr<game::data::Goods> itemAt(std::size_t k) const;
};

}  // namespace game::view::widget
