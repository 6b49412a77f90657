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

// The price of a star rise (table "hero_starc"), by star count reached.
class StarData : public com::data::Data {
    COM_DATA_RECORD(StarData)
public:
    std::int32_t star = 0;
    std::int32_t payType = 0;
    std::int32_t money = 0;
    std::int32_t materialNum = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<StarData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
