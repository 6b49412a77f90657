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

// A sign-in reward (table "sign"), by series + day.
class SignData : public com::data::Data {
    COM_DATA_RECORD(SignData)
public:
    std::int32_t type = 0;
    std::int32_t coin = 0;
    std::int32_t diamond = 0;
    std::int32_t resign_cost = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<SignData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    DigitGroups hero;     // pairs of hero type and quality
    DigitGroups tid_num;  // pairs of item type and count
};

}  // namespace game::data
