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

// One strengthening step (table "strengthen"), by item sort + level reached.
class StrengthenData : public com::data::Data {
    COM_DATA_RECORD(StrengthenData)
public:
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t coin = 0;
    double rise = std::numeric_limits<double>::quiet_NaN();
    std::int32_t material = 0;
    std::int32_t tired = 0;
    std::int32_t successRate = 0;
    std::int32_t count = 0;
    std::int32_t price = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<StrengthenData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The step of that sort and level; throws engine::Error naming both when the table lacks it.
    static std::shared_ptr<StrengthenData> get(std::int32_t sort, std::int32_t level);
};

}  // namespace game::data
