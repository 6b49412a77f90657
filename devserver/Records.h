#pragma once
#include "client/game/net/data/s/SGet_game_data.h"
#include "client/game/net/data/vo/EquipVO.h"
#include "client/game/net/data/vo/GoodsVO.h"
#include "client/game/net/data/vo/HeroFields.h"
#include "devserver/Player.h"
#include "engine/core/Ptr.h"

namespace devserver {

class Exchange;
class Tables;

// The server's records in their wire forms, and the pushes that follow a change of them.
class Records {
public:
    static void fill(game::net::data::vo::HeroFields& out, const OwnedHero& hero);
    static engine::Ptr<game::net::data::vo::EquipVO> equip(const OwnedItem& item);
    static engine::Ptr<game::net::data::vo::GoodsVO> goods(const OwnedItem& item);
    static game::net::data::s::SGet_game_data baseValues(const Tables& t, const Player& p);
    // The code a player shows in the settings dialog: six digits, one per player.
    static int playerCode(const Player& p) { return 100000 + p.uid; }

    // Pushes of one value each: 11005 coins, 11006 diamonds, 11004 honour, 11008 lucky stars, 11009 horns.
    static void pushCoin(Exchange& ex, const Player& p);
    static void pushDiamond(Exchange& ex, const Player& p);
    static void pushHonor(Exchange& ex, const Player& p);
    static void pushLuck(Exchange& ex, const Player& p);
    static void pushHorn(Exchange& ex, const Player& p);
    // 14025 with the hero's record.
    static void pushHero(Exchange& ex, const OwnedHero& hero);
    // 13001 type 3 with the given items (a stack with pile 0 is gone).
    static void pushItemChanges(Exchange& ex, const std::vector<OwnedItem>& changed);
    // 13030 with the new pile of each item (0 = gone).
    static void pushRemoved(Exchange& ex, const std::vector<OwnedItem>& changed);
    // 13001 type 1: every owned item.
    static void pushAllItems(Exchange& ex, const Player& p);
};

}  // namespace devserver
