#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/game/view/viewBase/GoodsGuideForgeViewBase.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "client/game/view/widget/GoodsGuideGrid.h"

namespace game::data {
class ForgeData;
class Goods;
}  // namespace game::data
namespace spriter {
class SpriterClip;
}

namespace game::view::widget {

// The recipe that forges an item (408 x 570): the product, up to four materials with owned and needed
// counts, and the forge button. Choosing a material (its cell fires "10_1") slides the materials into the
// product's place and the places it drops in below them.
class GoodsGuideForgeView : public viewBase::GoodsGuideForgeViewBase {
public:
    static constexpr float kDropHiddenY = 570;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr const char* kForgeEffect = "effect_020";

    GoodsGuideForgeView();

    // Shows the recipe of the item's type and returns to the first state.
    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::shared_ptr<game::data::ForgeData>& recipe() const { return curr_forgeData; }
    // The text of the first failed forge check, or "" when forging may start.
    std::string getTipMsg();
    // The forge button: the checks, then the request.
    void forge();
    // The owned counts again.
    void redraw();
    // Whether this panel answers its forge replies (sound, tips, event "45") while the smithy, whose
    // controller answers them, is closed: the bag's item popup and the title-seat guide do.
    void setAnswersForge(bool answers) { answersForge_ = answers; }
    bool answersForge() const { return answersForge_; }
    // The material cell showing material k, or null.
    engine::Ptr<GoodsGuideGrid> materialCell(std::size_t k);
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& dropRows() const { return dropRows_; }
    // The forge effects still playing.
    const std::vector<engine::Ptr<spriter::SpriterClip>>& forgeEffects() const { return effects_; }

    void addListenerHandler() override;
    void dispose() override;

private:
    // The drop places of a material cell of this panel below the materials.
    void chooseMaterial(GoodsGuideGrid& cell);
    void onMaterialSelected(engine::Event& event);
    void onForgeReply(engine::Event& event);
    void playForged(int type);
    void stopSlide();

    std::shared_ptr<game::data::ForgeData> curr_forgeData;
    bool answersForge_ = false;
    std::vector<engine::Ptr<GoodsDropGuideRender>> dropRows_;
    std::vector<engine::Ptr<spriter::SpriterClip>> effects_;
};

}  // namespace game::view::widget
