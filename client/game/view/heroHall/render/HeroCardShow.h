#pragma once
#include <array>
#include <memory>

#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::data {
class HeroData;
}
namespace spriter {
class HeroShow;
}

namespace game::view::heroHall::render {

// The large hero card: frame by quality tier, animated figure, name with grade, job icon, five stars.
class HeroCardShow : public com::view::View {
public:
    static constexpr const char* STAR_LIT = "ui_xingyunxing01_tubiao";
    static constexpr const char* STAR_EMPTY = "ui_xingyunxing02_tubiao";

    HeroCardShow();

    engine::Ptr<engine::Image> heroCard;
    engine::Ptr<engine::TextField> heroName;
    engine::Ptr<engine::Image> job;
    std::array<engine::Ptr<engine::Image>, 5> stars;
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
