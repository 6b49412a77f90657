#pragma once
#include <memory>

#include "client/game/view/viewBase/GoodsGuideGridBase.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// A material cell of a recipe (98 x 132): the item's icon in its quality frame, the soul mark of hero
// souls, and the owned count over the need below, green when enough, red otherwise. Its parts sit in the
// button face and press with it. Selected, it fires "10_1" with itself; it has no selected look.
class GoodsGuideGrid : public viewBase::GoodsGuideGridBase {
public:
    GoodsGuideGrid();

    // The material copy shown (its `pile` is the owned count), or null.
    const std::shared_ptr<game::data::Goods>& material() const { return material_; }
    // The icon and frame of an item on a cell: a hero soul shows the hero's portrait and the soul mark.
    static void showIcon(viewBase::GoodsGuideGridBase& cell, const game::data::Goods& item);

protected:
    // A null item changes nothing.
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    std::shared_ptr<game::data::Goods> material_;
};

}  // namespace game::view::widget
