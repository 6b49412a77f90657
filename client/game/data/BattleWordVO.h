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

// Table "dialog", by id; nothing reads it after loading.
class BattleWordVO : public com::data::Data {
    COM_DATA_RECORD(BattleWordVO)
public:
    std::int32_t type = 0;
    std::string dialog;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<BattleWordVO>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
