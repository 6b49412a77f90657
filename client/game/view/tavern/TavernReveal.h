#pragma once
#include <memory>
#include <string>

#include "client/game/data/HeroData.h"
#include "client/game/data/IconData.h"

namespace game::view::tavern {

// What the tavern shows of a hero it recruited: the reward icon and its reveal.
class TavernReveal {
public:
    TavernReveal() = delete;

    // The icon of a recruited hero: portrait, hero quality frame, "Lv n", the hero type, no soul mark.
    static std::shared_ptr<game::data::IconData> heroIcon(const game::data::HeroData& hero, int quality,
                                                          int level);
    // Opens the reward reveal ("GetGoodsAwardEffectDia") over the open dialogs; while no reveal is
    // registered the recruited hero's name shows as a floating tip instead.
    static void show(const std::shared_ptr<game::data::IconData>& icon, const std::string& sound);
    // Takes the busy indicator away after a reply the tavern handles itself, whatever its code.
    static void replyHandled(int command);
    // The popup of a hero on a card ("HeroSkillDialog"), when one is registered.
    static void openSkills(const std::shared_ptr<game::data::HeroData>& hero);
};

}  // namespace game::view::tavern
