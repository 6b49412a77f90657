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

// Tables "robot" and "robot1" in one map, by id; nothing reads it after loading.
class Robot : public com::data::Data {
    COM_DATA_RECORD(Robot)
public:
    std::string picture;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<Robot>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
