#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/MagicBallVO.h"

namespace game::net::data::vo {

// One owned piece of equipment.
struct EquipVO final : com::net::ValueObject<EquipVO> {
    wire::i32 id;                          // owned-item id
    wire::i32 type;                        // item type
    wire::i32 equip;                       // owned hero wearing it, 0 = nobody
    wire::u8 level;                        // strengthen level
    wire::u8 socketsNum;                   // open gem sockets
    wire::list<Ptr<MagicBallVO>> sockets;  // mounted gems in socket order
    wire::i32 hp;                          // stats without the gems, in wire order
    wire::i32 attack;
    wire::i32 defend;
    wire::i32 puncture;
    wire::i32 hit;
    wire::i32 dodge;
    wire::i32 crit;
    wire::i32 critPercentage;
    wire::i32 anitCrit;
    wire::i32 toughness;
    static constexpr auto fields = wire::fields(
        &EquipVO::id, "id", &EquipVO::type, "type", &EquipVO::equip, "equip", &EquipVO::level, "level",
        &EquipVO::socketsNum, "socketsNum", &EquipVO::sockets, "sockets", &EquipVO::hp, "hp",
        &EquipVO::attack, "attack", &EquipVO::defend, "defend", &EquipVO::puncture, "puncture", &EquipVO::hit,
        "hit", &EquipVO::dodge, "dodge", &EquipVO::crit, "crit", &EquipVO::critPercentage, "critPercentage",
        &EquipVO::anitCrit, "anitCrit", &EquipVO::toughness, "toughness");
};

}  // namespace game::net::data::vo
