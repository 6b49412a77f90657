#pragma once
#include <memory>

#include "client/game/view/viewBase/GoodsGuideListRenderBase.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The item cell of the item popup and of the guide lists (360 x 127): icon, quality frame, soul mark,
// name, sort, level limit and the diamond offer of items the shop sells that way.
class GoodsGuideListRender : public viewBase::GoodsGuideListRenderBase {
public:
    GoodsGuideListRender();

    bool isDrak = true;  // false: never greyed

    // A null item leaves the cell as it is. While the title-seat guide serves a hero, the level limit is
    // green or red by that hero's level and titles the hero cannot put on are greyed.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::shared_ptr<game::data::Goods>& data() const { return data_; }
    // The glow shows only while the row background does; selecting fires "10_0" with the item.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // The diamond offer: asks, then buys the shop row.
    void onBuy();

    void addListenerHandler() override;

private:
    void drawForHero();
    std::shared_ptr<game::data::Goods> data_;
    bool selected_ = false;
};

}  // namespace game::view::widget
