#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// A function that unlocks with progress (table "dispark"), by unlock id.
class DisparkData : public com::data::Data {
    COM_DATA_RECORD(DisparkData)
public:
    std::uint32_t point = 0;
    std::uint32_t level = 0;
    std::string tips;
    std::int32_t type = 0;
    std::uint32_t statue = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<DisparkData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    std::function<void()> callBack;  // run-time: called by the unlock popup
};

}  // namespace game::data
