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

// A mercenary offer of the tavern (table "mercenary"), by offer id.
class MercenaryData : public com::data::Data {
    COM_DATA_RECORD(MercenaryData)
public:
    std::int32_t heroID = 0;
    std::int32_t quality = 0;
    std::int32_t star = 0;
    std::int32_t level = 0;
    std::int32_t pointID = 0;
    std::int32_t payType = 0;
    std::int32_t sellPrice = 0;
    std::int32_t sellCount = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<MercenaryData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
