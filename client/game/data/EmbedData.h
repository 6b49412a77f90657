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

// Gem mounting per item kind (table "embed"), by type + sort; nothing reads it after loading.
class EmbedData : public com::data::Data {
    COM_DATA_RECORD(EmbedData)
public:
    std::int32_t type = 0;
    std::int32_t sort = 0;
    std::int32_t successRate = 0;
    std::int32_t spendType = 0;
    std::int32_t count = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<EmbedData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // For each sort, the distinct types with a row of that sort, in file order.
    static inline com::singleton::HashMap<std::int32_t, std::vector<std::int32_t>> secondHash;
};

}  // namespace game::data
