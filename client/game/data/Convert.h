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

// An offer of the arena's honour exchange (table "new_convert"), by item type.
class Convert : public com::data::Data {
    COM_DATA_RECORD(Convert)
public:
    std::int32_t price = 0;
    std::int32_t newlev = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<Convert>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
