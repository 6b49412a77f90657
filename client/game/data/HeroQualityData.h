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

// The multiplier of a quality (table "heroquality"), by quality.
class HeroQualityData : public com::data::Data {
    COM_DATA_RECORD(HeroQualityData)
public:
    std::int32_t quality = 0;
    double arg = std::numeric_limits<double>::quiet_NaN();

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<HeroQualityData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
