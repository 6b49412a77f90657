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

// The lines of the stories (table "story"), grouped by trigger in file order.
class StoryData : public com::data::Data {
    COM_DATA_RECORD(StoryData)
public:
    std::int32_t index = 0;
    std::int32_t pos = 0;
    std::int32_t target = 0;
    std::string caption;
    std::int32_t target_photo = 0;
    static inline com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<StoryData>>> dic;
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
