#pragma once
#include <memory>
#include <vector>

#include "client/com/view/Clickable.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "engine/display/Sprite.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The places an item drops, one row each, on the item panel's background (408 x 570).
class GoodsDropList : public com::view::Clickable {
public:
    GoodsDropList();

    // The rows become the item's drop places; a null item empties the list.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& rows() const { return rows_; }

private:
    engine::Ptr<engine::Sprite> list_;
    std::vector<engine::Ptr<GoodsDropGuideRender>> rows_;
};

}  // namespace game::view::widget
