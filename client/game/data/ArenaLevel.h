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

// Table "arenaLvel", by id; nothing reads it after loading.
class ArenaLevel : public com::data::Data {
    COM_DATA_RECORD(ArenaLevel)
public:
    std::int32_t integral = 0;
    std::string picture;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ArenaLevel>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
