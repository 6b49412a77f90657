#pragma once
#include <memory>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The item cell of the item popup and of the guide lists (360 x 127): icon, quality frame, soul mark,
// name, sort, level limit and the diamond offer of items the shop sells that way.
class GoodsGuideListRender : public com::view::Clickable {
public:
    GoodsGuideListRender();

    engine::Ptr<engine::Scale9Image> bg, tag_selected;
    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> ico_equip, ico_quality, hun, diaIcon;
    engine::Ptr<engine::TextField> txt_name, txt_sort, txt_level, txt_strengthen;
    engine::Ptr<com::components::Scale9Button> btnbuy_Scale9Button;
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
