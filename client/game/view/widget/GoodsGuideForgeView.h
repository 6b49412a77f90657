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
#include "engine/ui/ScrollContainer.h"

namespace game::data {
class ForgeData;
class Goods;
}  // namespace game::data
namespace spriter {
class SpriterClip;
}

namespace game::view::widget {

// The recipe that forges an item (408 x 570): the product, up to four materials with owned and needed
// counts, and the forge button. Choosing a material slides the materials into the product's place and the
// places it drops in below them.
class GoodsGuideForgeView : public com::view::Clickable {
public:
    static constexpr float kMaterialsY = 200, kMaterialsTopY = 40;
    static constexpr float kDropY = 176, kDropHiddenY = 570;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr const char* kForgeEffect = "effect_020";

    GoodsGuideForgeView();

    engine::Ptr<GoodsGuideGrid> grid;                       // the product
    std::array<engine::Ptr<GoodsGuideGrid>, 4> list_equip;  // the materials
    engine::Ptr<engine::Sprite> view_drop;
    engine::Ptr<engine::Image> tag;
    // The drop rows of the chosen material, scrolling vertically.
    engine::Ptr<engine::ScrollContainer> list_drop;
    engine::Ptr<com::components::Scale9Button> btnok_Scale9Button;

    // Shows the recipe of the item's type and returns to the first state.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::shared_ptr<game::data::ForgeData>& recipe() const { return curr_forgeData; }
    // The text of the first failed forge check, or "" when forging may start.
    std::string getTipMsg();
    // The forge button: the checks, then the request.
    void forge();
    // The drop places of material k below the materials.
    void chooseMaterial(std::size_t k);
    // The owned counts again.
    void redraw();
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& dropRows() const { return dropRows_; }
    // The forge effects still playing.
    const std::vector<engine::Ptr<spriter::SpriterClip>>& forgeEffects() const { return effects_; }

    void addListenerHandler() override;
    void dispose() override;

private:
    void onForgeReply(engine::Event& event);
    void playForged(int type);
    void stopSlide();

    std::shared_ptr<game::data::ForgeData> curr_forgeData;
    std::vector<engine::Ptr<GoodsDropGuideRender>> dropRows_;
    std::vector<engine::Ptr<spriter::SpriterClip>> effects_;
};

}  // namespace game::view::widget
