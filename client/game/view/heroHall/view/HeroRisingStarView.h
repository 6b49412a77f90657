#pragma once
#include <memory>

#include "client/game/view/viewBase/HeroRisingStarViewBase.h"

namespace game::data {
class HeroData;
class StarData;
}  // namespace game::data

namespace game::view::heroHall {
namespace render {
class HeroIconRender;
class HeroStatRows;
class StarBarRender;
}  // namespace render

namespace view {

// The star-rise tab: the hero now and with one more star, its souls against the souls needed, the price
// and what each stat gains.
class HeroRisingStarView : public viewBase::HeroRisingStarViewBase {
public:
    // The cost row of the next star (of star 5 at the top).
    static std::shared_ptr<game::data::StarData> nextCost(const game::data::HeroData& hero);
    // The width of the soul bar for `owned` of `need` souls.
    static float barFill(std::int32_t owned, std::int32_t need);

    HeroRisingStarView();

    engine::Ptr<render::StarBarRender> starNow, starNext;

    void updata(const std::shared_ptr<game::data::HeroData>& hero);
    void init() override;
    void addListenerHandler() override;
    void dispose() override;

private:
    void onUpStarHandler(engine::Event& e);
    std::shared_ptr<game::data::HeroData> hero_;
    engine::Ptr<render::HeroIconRender> curr_, next_;
};

}  // namespace view
}  // namespace game::view::heroHall
