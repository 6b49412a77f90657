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

// Strategy tips (table "strategy"), grouped by tab in file order.
class StrategyData : public com::data::Data {
    COM_DATA_RECORD(StrategyData)
public:
    std::int32_t type = 0;
    std::string des;
    std::int32_t starNum = 0;
    static inline com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<StrategyData>>> list;
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
