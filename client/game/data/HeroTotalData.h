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

// From which stage a formation takes more heroes (table "hero_total"), by stage id.
class HeroTotalData : public com::data::Data {
    COM_DATA_RECORD(HeroTotalData)
public:
    std::uint32_t maxcount = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<HeroTotalData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
