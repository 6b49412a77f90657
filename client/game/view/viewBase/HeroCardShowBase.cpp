/*
 * Draws a hero card as a touchable picture with the job icon, a row of stars and the name on top.
 * The card is added first so that the rest lies over it. The stars all start with the empty
 * texture.
 */
#include "client/game/view/viewBase/HeroCardShowBase.h"

#include <string>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroCardShowBase::HeroCardShowBase() : View(true) {
    heroCard = L::image("ui_renwukapai_01", 0, 0, 216, 279);
    heroCard->setTouchable(true);
    addChild(heroCard);
    job = L::image("ui_texingtubiao_01", 6, 6);
    addChild(job);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // A step of 27 for 25 wide stars leaves gaps of 2: the stars start at x = 44, 71, 98, 125
        // and 152.
        stars[i] = L::image(STAR_EMPTY, 44 + 27.f * static_cast<float>(i), 10, 25, 26);
        addChild(stars[i]);
        registerField("star_" + std::to_string(i), stars[i]);
    }
    heroName = L::text(10, 238, 196, 31, 24, 0xFFFFFF, engine::HAlign::Center);
    addChild(heroName);
    registerField("heroCard", heroCard);
    registerField("heroName", heroName);
    registerField("job", job);
}

}  // namespace game::view::viewBase
