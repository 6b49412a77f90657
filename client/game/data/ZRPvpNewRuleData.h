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

// An arena level (table "newColiseum"), by level.
class ZRPvpNewRuleData : public com::data::Data {
    COM_DATA_RECORD(ZRPvpNewRuleData)
public:
    std::string title1;
    std::string total_num;
    std::int32_t rank = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ZRPvpNewRuleData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
