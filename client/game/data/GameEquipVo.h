/*
 * Gives equipment records of different source types one common shape, with 32-bit fields and a
 * flat gem list. `of` does the whole conversion and returns an independent value, so the result
 * does not depend on the source record staying alive.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// The fields of an equipment record (EquipVO, EquipVOS) as the owned-item model takes them.
class GameEquipVo : public com::data::Record {
    COM_DATA_RECORD(GameEquipVo)
public:
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t equip = 0;
    std::int32_t level = 0;
    // Copied from the source as it is, not counted from `sockets`, so the two can differ.
    std::int32_t socketsNum = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t defend = 0;
    std::int32_t puncture = 0;
    std::int32_t hit = 0;
    std::int32_t dodge = 0;
    std::int32_t crit = 0;
    std::int32_t critPercentage = 0;
    std::int32_t anitCrit = 0;
    std::int32_t toughness = 0;
    struct Socket {
        std::int32_t id = 0;     // the gem's item type
        std::int32_t value = 0;  // what it adds to the stat its item row names
    };
    std::vector<Socket> sockets;

    // Works for a type that has these member names and an iterable `sockets`; a missing member
    // stops compilation.
    template <class VO>
    static GameEquipVo of(const VO& v) {
        GameEquipVo e;
        e.id = static_cast<std::int32_t>(v.id);
        e.type = static_cast<std::int32_t>(v.type);
        e.equip = static_cast<std::int32_t>(v.equip);
        e.level = static_cast<std::int32_t>(v.level);
        e.socketsNum = static_cast<std::int32_t>(v.socketsNum);
        for (const auto& s : v.sockets) {
            // Accepts gems held by pointer or by value: if `p->id` compiles, the pointee is used,
            // otherwise the element itself. The discarded branch is not instantiated, which lets
            // one body serve both kinds, and the reference return avoids copying the gem.
            const auto& gem = [](const auto& p) -> const auto& {
                if constexpr (requires { p->id; })
                    return *p;
                else
                    return p;
            }
            (s);
            e.sockets.push_back({static_cast<std::int32_t>(gem.id), static_cast<std::int32_t>(gem.value)});
        }
        e.hp = static_cast<std::int32_t>(v.hp);
        e.attack = static_cast<std::int32_t>(v.attack);
        e.defend = static_cast<std::int32_t>(v.defend);
        e.puncture = static_cast<std::int32_t>(v.puncture);
        e.hit = static_cast<std::int32_t>(v.hit);
        e.dodge = static_cast<std::int32_t>(v.dodge);
        e.crit = static_cast<std::int32_t>(v.crit);
        e.critPercentage = static_cast<std::int32_t>(v.critPercentage);
        e.anitCrit = static_cast<std::int32_t>(v.anitCrit);
        e.toughness = static_cast<std::int32_t>(v.toughness);
        return e;
    }
};

}  // namespace game::data
