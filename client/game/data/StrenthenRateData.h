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

// The success rate one strengthening stone adds (table "strenthenRateData"), by level + stone.
// Not a table row: it has no id or name.
class StrenthenRateData : public com::data::Record {
    COM_DATA_RECORD(StrenthenRateData)
public:
    std::int32_t level = 0;
    std::int32_t stone = 0;
    std::int32_t rate = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<StrenthenRateData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The rows of level 1 in file order, one per stone kind.
    static inline std::vector<std::shared_ptr<StrenthenRateData>> stoneList;
};

}  // namespace game::data
