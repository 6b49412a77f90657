/*
 * Declares message 22002, which brings the whole outcome of one battle in a single record: four
 * scalar results first, then five lists of pointers to value objects for heroes, commands,
 * upgrades, equipment and goods. The fields table pairs each member with its name in declaration
 * order, so a new member needs its own entry there too.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleVo.h"
#include "client/game/net/data/vo/EquipVOS.h"
#include "client/game/net/data/vo/GoodsVOS.h"
#include "client/game/net/data/vo/UpgradeVo.h"
#include "client/game/net/data/vo/battleHeroesVo.h"

namespace game::net::data::s {

// The battle record.
struct SBattle final : com::net::Message<SBattle, 22002> {
    wire::i32 tried;              // stamina after the battle
    wire::i16 currentCheckPoint;  // main-line progress
    wire::u8 success;             // 1 won
    wire::u8 star;
    wire::list<Ptr<vo::battleHeroesVo>> battleHeroes;
    wire::list<Ptr<vo::BattleVo>> battleCommands;  // in playback order
    wire::list<Ptr<vo::UpgradeVo>> upgrade;
    wire::list<Ptr<vo::EquipVOS>> equip;
    wire::list<Ptr<vo::GoodsVOS>> props;
    static constexpr auto fields = wire::fields(
        &SBattle::tried, "tried", &SBattle::currentCheckPoint, "currentCheckPoint", &SBattle::success,
        "success", &SBattle::star, "star", &SBattle::battleHeroes, "battleHeroes", &SBattle::battleCommands,
        "battleCommands", &SBattle::upgrade, "upgrade", &SBattle::equip, "equip", &SBattle::props, "props");
};

}  // namespace game::net::data::s
