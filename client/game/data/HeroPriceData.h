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

// Hero prices (table "heroPrice"), by rarity + quality.
class HeroPriceData : public com::data::Data {
    COM_DATA_RECORD(HeroPriceData)
public:
    std::int32_t rarity = 0;
    std::int32_t quality = 0;
    std::int32_t price = 0;
    std::int32_t type = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<HeroPriceData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
