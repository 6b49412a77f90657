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

// Table "fbDrop", by id + hard; nothing reads it after loading.
class FbDropData : public com::data::Data {
    COM_DATA_RECORD(FbDropData)
public:
    std::int32_t hard = 0;
    std::int32_t drop1 = 0;
    std::int32_t drop2 = 0;
    std::int32_t drop3 = 0;
    std::int32_t drop4 = 0;
    std::int32_t drop5 = 0;
    std::int32_t drop6 = 0;
    std::int32_t drop7 = 0;
    std::int32_t drop8 = 0;
    std::int32_t drop9 = 0;
    std::int32_t drop10 = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<FbDropData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
