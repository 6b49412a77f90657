/*
 * Looks up a hero by type and hands its icon to the tavern's reveal, remembering the result for
 * current().
 */
#include "client/game/view/comm/ObtainHeroAnimation.h"

#include "client/game/data/HeroData.h"
#include "client/game/view/tavern/TavernReveal.h"

namespace game::view::comm {

engine::Ptr<com::dialog::Dialog> ObtainHeroAnimation::add(int heroType) {
    const auto hero = game::data::HeroData::hero.getValue(heroType);
    if (!hero) return nullptr;
    // A forged hero starts at quality 0 and level 1.
    auto reveal = tavern::TavernReveal::show(tavern::TavernReveal::heroIcon(*hero, 0, 1), "effect_037");
    // The reference is weak, so current() returns null once the reveal has been freed.
    current_ = reveal;
    return reveal;
}

void ObtainHeroAnimation::remove() {
    current_.reset();
}

}  // namespace game::view::comm
