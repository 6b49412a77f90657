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

// The price of opening the next bag row (table "bags"), by row number.
class BagsData : public com::data::Data {
    COM_DATA_RECORD(BagsData)
public:
    std::int32_t price = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<BagsData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The row that opens next for a bag of `slots` cells (rows of seven).
    static std::shared_ptr<BagsData> forBagSize(std::int32_t slots) { return hash.getValue(slots / 7 + 1); }
};

}  // namespace game::data
