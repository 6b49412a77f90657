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

// Table "fb_monsters", by id1 + id2 + tid; nothing reads it after loading.
class FbMonsters : public com::data::Data {
    COM_DATA_RECORD(FbMonsters)
public:
    std::int32_t id1 = 0;
    std::int32_t id2 = 0;
    std::int32_t tid = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<FbMonsters>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
