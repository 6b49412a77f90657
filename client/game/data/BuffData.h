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

// A buff's look (table "buff"), by id.
class BuffData : public com::data::Data {
    COM_DATA_RECORD(BuffData)
public:
    std::string buffEffect;
    std::int32_t position = 0;
    std::int32_t loop = 0;
    std::string desc;
    std::int32_t type = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<BuffData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
