#pragma once
#include <memory>

#include "client/game/view/viewBase/HeroCardShowBase.h"

namespace game::data {
class HeroData;
}
namespace spriter {
class HeroShow;
}

namespace game::view::heroHall::render {

// The large hero card: frame by quality tier, animated figure, name with grade, job icon, five stars.
class HeroCardShow : public viewBase::HeroCardShowBase {
public:
    HeroCardShow();

    int setHeroX = 106;
    int setHeroY = 210;

    void updata(const std::shared_ptr<game::data::HeroData>& hero);
    void updataStar(int value);
    // The grade within the quality tier.
    static int getCardjie(const game::data::HeroData* hero);
    static int gradeOf(int quality);
    const std::shared_ptr<game::data::HeroData>& shown() const { return hero_; }
    const engine::Ptr<spriter::HeroShow>& hero() const { return figure_; }
    // Replaces the figure, placed at (setHeroX, setHeroY).
    void setHero(engine::Ptr<spriter::HeroShow> figure);
    void dispose() override;

private:
    std::shared_ptr<game::data::HeroData> hero_;
    engine::Ptr<spriter::HeroShow> figure_;
};

}  // namespace game::view::heroHall::render
