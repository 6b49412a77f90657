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

// Table "fest_prize", by id + id2; nothing reads it after loading.
class FestPrizeData : public com::data::Data {
    COM_DATA_RECORD(FestPrizeData)
public:
    std::int32_t id2 = 0;
    std::int32_t condition = 0;
    std::int32_t ReceiveType = 0;
    std::int32_t num = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<FestPrizeData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
