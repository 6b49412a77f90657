#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "client/game/view/widget/GoodsGuideGrid.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::data {
class ForgeData;
class Goods;
}  // namespace game::data

namespace game::view::widget {

// The recipe that forges an item (408 x 570): the product, up to four materials with owned and needed
// counts, and the forge button. Choosing a material lists the places it drops in place of the product.
class GoodsGuideForgeView : public com::view::Clickable {
public:
    GoodsGuideForgeView();

    engine::Ptr<GoodsGuideGrid> grid;                       // the product
    std::array<engine::Ptr<GoodsGuideGrid>, 4> list_equip;  // the materials
    engine::Ptr<engine::Sprite> view_drop;
    engine::Ptr<engine::Image> tag;
    engine::Ptr<com::components::Scale9Button> btnok_Scale9Button;

    // Shows the recipe of the item's type and returns to the first state.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::shared_ptr<game::data::ForgeData>& recipe() const { return curr_forgeData; }
    // The text of the first failed forge check, or "" when forging may start.
    std::string getTipMsg();
    // The forge button: the checks, then the request.
    void forge();
    // The drop places of material k, in place of the product.
    void chooseMaterial(std::size_t k);
    // The owned counts again.
    void redraw();
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& dropRows() const { return dropRows_; }

    void addListenerHandler() override;

private:
    std::shared_ptr<game::data::ForgeData> curr_forgeData;
    std::vector<engine::Ptr<GoodsDropGuideRender>> dropRows_;
};

}  // namespace game::view::widget
