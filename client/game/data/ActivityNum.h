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

// Table "activityNum", by id; nothing reads it after loading.
class ActivityNum : public com::data::Data {
    COM_DATA_RECORD(ActivityNum)
public:
    std::string tableName;
    std::string showClass;
    std::string caption;
    std::string loadUrl;
    std::string ratingUrl;
    std::int32_t code = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ActivityNum>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    std::vector<std::int32_t> ids;  // run-time
};

}  // namespace game::data
