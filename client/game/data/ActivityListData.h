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

// Table "activityList", by id; nothing reads it after loading.
class ActivityListData : public com::data::Data {
    COM_DATA_RECORD(ActivityListData)
public:
    std::string Icon;
    std::string tableName;
    std::string showClass;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ActivityListData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
