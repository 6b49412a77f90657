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

// The star multipliers of a hero type (table "hero_star"), by hero type.
class HeroStarData : public com::data::Data {
    COM_DATA_RECORD(HeroStarData)
public:
    std::string star;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<HeroStarData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // [100, m1, m2, ...]: entry n is the base multiplier, in percent, of star n.
    std::vector<double> stars() const;
};

}  // namespace game::data
