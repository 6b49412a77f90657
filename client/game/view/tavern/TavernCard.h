#pragma once
#include <array>
#include <memory>

#include "client/com/view/View.h"
#include "client/game/data/HeroData.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::tavern {

// The large hero card of the tavern and the atlas: card picture by quality, portrait, name with its
// grade, job icon and five stars. No hero gives the blank card.
class TavernCard : public com::view::View {
public:
    static constexpr float WIDTH = 120, HEIGHT = 160;

    TavernCard();

    void init() override;
    void updata(const std::shared_ptr<game::data::HeroData>& hero);
    void updataStar(int n);
    const std::shared_ptr<game::data::HeroData>& hero() const { return hero_; }
    int litStars() const { return lit_; }
    // The grade shown after the name: the quality above the first quality of its tier.
    static int grade(int quality);

    engine::Ptr<engine::Image> card, portrait, job;
    engine::Ptr<engine::TextField> txt_name;
    std::array<engine::Ptr<engine::Image>, 5> stars;

private:
    std::shared_ptr<game::data::HeroData> hero_;
    int lit_ = 0;
};

}  // namespace game::view::tavern
