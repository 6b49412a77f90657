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

// The rewards of an arena level (table "coliseum"), by level.
class ZRPVPRuleData : public com::data::Data {
    COM_DATA_RECORD(ZRPVPRuleData)
public:
    std::int32_t diamon = 0;
    std::int32_t exp = 0;
    std::int32_t num = 0;
    std::int32_t up = 0;
    std::int32_t down = 0;
    std::string produce;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ZRPVPRuleData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
