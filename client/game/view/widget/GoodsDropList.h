#pragma once
#include <memory>
#include <vector>

#include "client/game/view/viewBase/GoodsGuideListBase.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "engine/ui/ScrollContainer.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The places an item drops, one row each in tiles of 370 x 146, on the guide list panel (408 x 570); the
// rows scroll vertically.
class GoodsDropList : public viewBase::GoodsGuideListBase {
public:
    static constexpr float kTileWidth = 370, kTileHeight = 146;

    GoodsDropList();

    // The rows become the item's drop places, from the top; a null item empties the list.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& rows() const { return rows_; }

    // Replaces the old rows of a scrolling list by the item's drop rows (none for a null item), one every
    // `pitch` units from the top at `x`, and returns them; taps on the rows do nothing while the list
    // scrolls.
    static std::vector<engine::Ptr<GoodsDropGuideRender>> fill(
        const engine::Ptr<engine::ScrollContainer>& list,
        const std::vector<engine::Ptr<GoodsDropGuideRender>>& old, const game::data::Goods* item, float pitch,
        float x = 0);

private:
    std::vector<engine::Ptr<GoodsDropGuideRender>> rows_;
};

}  // namespace game::view::widget
