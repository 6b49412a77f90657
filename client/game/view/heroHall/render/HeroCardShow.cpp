/*
 * Draws the large hero card from a hero record: frame, figure, name with grade, and job icon.
 * updata fills or blanks the card, while the number of lit stars is set separately through
 * updataStar, so a caller needs both for a complete card. The figure can be swapped with setHero.
 */
#include "client/game/view/heroHall/render/HeroCardShow.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/HeroShow.h"

namespace game::view::heroHall::render {

using L = viewBase::WidgetLayout;

HeroCardShow::HeroCardShow() {
    figure_ = com::view::Clickable::create<spriter::HeroShow>();
    // A tap on the figure plays its next action; the touch goes on to the card.
    figure_->setPosition(static_cast<float>(setHeroX), static_cast<float>(setHeroY));
    addChild(figure_);
}

// Counts upwards from the start of each quality tier: 2-3, 4-6, 7-10, and 11 onwards. Quality 9
// lies in the tier starting at 7 and gives 2, shown as "+2"; 7 gives 0 and no suffix.
int HeroCardShow::gradeOf(int quality) {
    if (quality <= 1) return 0;
    if (quality <= 3) return quality - 2;
    if (quality <= 6) return quality - 4;
    if (quality <= 10) return quality - 7;
    return quality - 11;
}

int HeroCardShow::getCardjie(const game::data::HeroData* hero) {
    return hero ? gradeOf(hero->quality) : 0;
}

void HeroCardShow::updata(const std::shared_ptr<game::data::HeroData>& hero) {
    hero_ = hero;
    if (!hero) {
        heroCard->setTexture(L::texture("ui_renwukapai_01"));
        figure_->disposeCurrent();
        for (auto& s : stars) s->setVisible(false);
        heroName->setText("");
        job->setVisible(false);
        return;
    }
    figure_->updateHero(hero);
    heroCard->setTexture(L::texture(common::Res::getCardIconTextures(hero->quality)));
    // The label reads markup, so the name is escaped; otherwise a "<" in it would be taken as a
    // tag.
    std::string name = "<font color=\"#FFFFFF\">" + engine::escapeMarkup(hero->name) + "</font>";
    if (int g = getCardjie(hero.get()); g > 0)
        name += " <font color=\"#FF00FF\">+" + std::to_string(g) + "</font>";
    heroName->setText(name);
    job->setTexture(L::texture(common::Res::getJobIconTextures(hero->job)));
    job->setVisible(true);
    for (auto& s : stars) s->setVisible(true);
}

void HeroCardShow::updataStar(int value) {
    // A value of 3 lights stars 0 to 2. Values above 5 light all five, and zero or less lights
    // none.
    for (int i = 0; i < 5; ++i)
        stars[static_cast<std::size_t>(i)]->setTexture(L::texture(i < value ? STAR_LIT : STAR_EMPTY));
}

void HeroCardShow::setHero(engine::Ptr<spriter::HeroShow> figure) {
    // Passing the figure already in place must stop here, or it would be removed from the card by
    // the next line.
    if (figure_ == figure) return;
    if (figure_) figure_->removeFromParent(true);
    figure_ = std::move(figure);
    if (!figure_) return;
    figure_->setPosition(static_cast<float>(setHeroX), static_cast<float>(setHeroY));
    // Placed directly above the name in drawing order, not on top of all the card's children.
    addChildAt(figure_, getChildIndex(heroName.get()) + 1);
}

void HeroCardShow::dispose() {
    hero_.reset();
    if (figure_) {
        figure_->removeFromParent(true);
        figure_.reset();
    }
    View::dispose();
}

}  // namespace game::view::heroHall::render
