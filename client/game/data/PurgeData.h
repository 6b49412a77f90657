#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "client/game/data/DigitGroups.h"
#include "client/game/data/TableCells.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// The price of a quality advance (table "purge"), by the quality advanced from.
class PurgeData : public com::data::Data {
    COM_DATA_RECORD(PurgeData)
public:
    std::int32_t level = 0;
    std::int32_t type = 0;
    std::int32_t num = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<PurgeData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    DigitGroups materials;  // the first pair is the material of the advance
};

}  // namespace game::data
