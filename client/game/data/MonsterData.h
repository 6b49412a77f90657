#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/HeroData.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// A monster: a hero record filled from the monster table.
class MonsterData : public HeroData {
    COM_DATA_RECORD(MonsterData)
public:
    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<MonsterData>> monster;
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
