#pragma once
#include <memory>
#include <vector>

#include "client/com/view/Clickable.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "engine/ui/ScrollContainer.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The places an item drops, one row each, on the item panel's background (408 x 570); the rows scroll
// vertically.
class GoodsDropList : public com::view::Clickable {
public:
    static constexpr float kRowHeight = 130, kRowGap = 10;

    GoodsDropList();

    // The rows become the item's drop places, from the top; a null item empties the list.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& rows() const { return rows_; }
    const engine::Ptr<engine::ScrollContainer>& list() const { return list_; }

    // Replaces the old rows of a scrolling list by the item's drop rows (none for a null item), one under
    // the other from the top, and returns them; taps on the rows do nothing while the list scrolls.
    static std::vector<engine::Ptr<GoodsDropGuideRender>> fill(
        const engine::Ptr<engine::ScrollContainer>& list,
        const std::vector<engine::Ptr<GoodsDropGuideRender>>& old, const game::data::Goods* item);

private:
    engine::Ptr<engine::ScrollContainer> list_;
    std::vector<engine::Ptr<GoodsDropGuideRender>> rows_;
};

}  // namespace game::view::widget
