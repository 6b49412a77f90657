#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/GoodsGuideListBase.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "engine/ui/List.h"
#include "engine/ui/ListItemRenderer.h"
#include "engine/ui/ScrollContainer.h"

namespace game::view::widget {

// The places an item drops, one row each in tiles of 370 x 146, on the guide list panel (408 x 570): a
// virtual list whose rows scroll vertically and are reused as it scrolls.
class GoodsDropList : public viewBase::GoodsGuideListBase {
public:
    static constexpr float kTileWidth = 370, kTileHeight = 146;

    // A tile of the list: one drop row, named "row" and the place's index, in the middle of the tile.
    class Tile final : public engine::ListItemRenderer {
    public:
        explicit Tile(const std::weak_ptr<engine::List>& list);
        const engine::Ptr<GoodsDropGuideRender>& row() const { return row_; }

    protected:
        void onDataChanged() override;

    private:
        engine::Ptr<GoodsDropGuideRender> row_;
    };

    GoodsDropList();

    // The rows become the item's drop places, from the top; a null item empties the list.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    std::size_t size() const;
    // The row showing place i, or null while it is out of view.
    engine::Ptr<GoodsDropGuideRender> rowAt(std::size_t i) const;

    // Replaces the old rows of a scrolling list by the item's drop rows (none for a null item), one every
    // `pitch` units from the top at `x`, and returns them; taps on the rows do nothing while the list
    // scrolls.
    static std::vector<engine::Ptr<GoodsDropGuideRender>> fill(
        const engine::Ptr<engine::ScrollContainer>& list,
        const std::vector<engine::Ptr<GoodsDropGuideRender>>& old, const game::data::Goods* item, float pitch,
        float x = 0);
};

}  // namespace game::view::widget
