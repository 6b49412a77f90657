/*
 * Declares a table row that pairs a star with a price, and the static map, keyed by star, that the
 * whole program shares. Both numbers start at 0.
 */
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

// Table "heroInitStar", by star.
class HeroInitStarData : public com::data::Data {
    COM_DATA_RECORD(HeroInitStarData)
public:
    std::int32_t star = 0;
    std::int32_t price = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<HeroInitStarData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
