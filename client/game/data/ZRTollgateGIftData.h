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

// The gifts for main-line progress (table "tollgate_prize"), by gift number.
class ZRTollgateGIftData : public com::data::Data {
    COM_DATA_RECORD(ZRTollgateGIftData)
public:
    std::int32_t id1 = 0;
    std::int32_t id2 = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ZRTollgateGIftData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    DigitGroups prize;  // pairs of item type and count

    // The gift with the smallest id1 not below `tollgate`; null for 0 or when none.
    static std::shared_ptr<ZRTollgateGIftData> getTollgateGift(std::int32_t tollgate);
};

}  // namespace game::data
