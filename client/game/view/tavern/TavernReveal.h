#pragma once
#include <memory>
#include <string>

#include "client/com/dialog/Dialog.h"
#include "client/com/net/DataBase.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/IconData.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Event.h"

namespace game::view::tavern {

// What the tavern's tabs share: the reward icon of a recruited hero and its reveal, the popups they open
// over the tavern, and reading their replies.
class TavernReveal {
public:
    TavernReveal() = delete;

    // The server message an event carries, as M (null for anything else).
    template <class M>
    static std::shared_ptr<M> replyOf(engine::Event& event) {
        const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
        return base ? std::dynamic_pointer_cast<M>(*base) : nullptr;
    }
    // Item n (from 1) of a language text split on "|", empty when there is none.
    static std::string item(const std::string& key, int oneBased);
    // Keeps the tavern (the panel's parent dialog) shown under the popup the panel opens next.
    static void keepVisible(const engine::DisplayObject& panel);

    // The icon of a recruited hero: portrait, hero quality frame, "Lv n", the hero type, no soul mark.
    static std::shared_ptr<game::data::IconData> heroIcon(const game::data::HeroData& hero, int quality,
                                                          int level);
    // The souls of a hero recruited again: the portrait with the soul mark, the soul item's name, "x n".
    static std::shared_ptr<game::data::IconData> soulIcon(const game::data::HeroData& hero, int count);
    // The player's souls of a hero type when the player owns that hero already, else -1: taken before a
    // recruit, it tells the reveal whether the server gave the hero or its souls.
    static std::int32_t soulsIfOwned(std::int32_t heroType);
    // The reveal's icon after a recruit: the hero, or its souls when `soulsBefore` (soulsIfOwned before
    // the request) says the hero was owned already.
    static std::shared_ptr<game::data::IconData> recruited(const game::data::HeroData& hero, int quality,
                                                           int level, std::int32_t soulsBefore);
    // Opens the reward reveal ("GetGoodsAwardEffectDia") over the open dialogs; while no reveal is
    // registered the recruited hero's name shows as a floating tip instead. Returns the reveal that shows.
    static engine::Ptr<com::dialog::Dialog> show(const std::shared_ptr<game::data::IconData>& icon,
                                                 const std::string& sound);
    // Takes the busy indicator away after a reply the tavern handles itself, whatever its code.
    static void replyHandled(int command);
    // The popup of a hero on a card ("HeroSkillDialog"), when one is registered.
    static void openSkills(const std::shared_ptr<game::data::HeroData>& hero);
};

}  // namespace game::view::tavern
