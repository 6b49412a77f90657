#pragma once
#include <memory>

#include "client/game/view/viewBase/GoodsGuideGridBase.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// A recipe cell (98 x 132): the item's icon in its quality frame, the soul mark of hero souls, a text below
// (owned/needed count of a material, or the product's name) and one across the top.
class GoodsGuideGrid : public viewBase::GoodsGuideGridBase {
public:
    static constexpr float kSquare = 98;  // the cell's face

    GoodsGuideGrid();

    // A material copy: its owned count (`pile`) over the need, green when enough, red otherwise. Null: no
    // change.
    void setData(const std::shared_ptr<game::data::Goods>& material);
    const std::shared_ptr<game::data::Goods>& data() const { return data_; }
    // The icon and frame of an item: a hero soul shows the hero's portrait and the soul mark.
    void showIcon(const game::data::Goods& item);

private:
    std::shared_ptr<game::data::Goods> data_;
};

}  // namespace game::view::widget
