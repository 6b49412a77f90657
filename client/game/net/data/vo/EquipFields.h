#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The equipment layout of EquipVO and EquipVOS; `Gem` is the class of the mounted gems.
template <class Gem>
struct EquipFields {
    wire::i32 id;                  // owned-item id
    wire::i32 type;                // item type
    wire::i32 equip;               // owned hero wearing it, 0 = nobody
    wire::u8 level;                // strengthen level
    wire::u8 socketsNum;           // open gem sockets
    wire::list<Ptr<Gem>> sockets;  // mounted gems in socket order
    wire::i32 hp;                  // stats without the gems, in wire order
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
        &EquipFields::id, "id", &EquipFields::type, "type", &EquipFields::equip, "equip", &EquipFields::level,
        "level", &EquipFields::socketsNum, "socketsNum", &EquipFields::sockets, "sockets", &EquipFields::hp,
        "hp", &EquipFields::attack, "attack", &EquipFields::defend, "defend", &EquipFields::puncture,
        "puncture", &EquipFields::hit, "hit", &EquipFields::dodge, "dodge", &EquipFields::crit, "crit",
        &EquipFields::critPercentage, "critPercentage", &EquipFields::anitCrit, "anitCrit",
        &EquipFields::toughness, "toughness");
};

}  // namespace game::net::data::vo
