#pragma once
#include <memory>
#include <optional>

#include "client/game/view/viewBase/AdvanceViewBase.h"

namespace game::data {
class HeroData;
}

namespace game::view::heroHall {
namespace render {
class HeroIconRender;
class HeroStatRows;
}  // namespace render

namespace view {

// The quality-advance tab: the hero now and at the next quality, the material and price of the advance
// and what each stat gains.
class AdvanceView : public viewBase::AdvanceViewBase {
public:
    // What advancing from a quality takes (the purge row): the first material, its count, currency, price.
    struct Cost {
        std::int32_t material = 0;
        std::int32_t count = 0;
        std::int32_t payType = 0;
        std::int32_t price = 0;
    };
    static std::optional<Cost> costOf(std::int32_t quality);
    static std::string gradeText(int grade) { return grade > 0 ? "+ " + std::to_string(grade) : ""; }

    AdvanceView();

    const engine::Ptr<render::HeroIconRender>& currHeroRender() const { return curr_; }
    const engine::Ptr<render::HeroIconRender>& nextHeroRender() const { return next_; }
    void updata(const std::shared_ptr<game::data::HeroData>& hero);

    void init() override;
    void addListenerHandler() override;
    void dispose() override;

private:
    void onHeroJinjie(engine::Event& e);
    void onLookGoods(engine::Event& e);
    std::shared_ptr<game::data::HeroData> hero_;
    engine::Ptr<render::HeroIconRender> curr_, next_;
};

}  // namespace view
}  // namespace game::view::heroHall
