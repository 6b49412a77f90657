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

// Table "heroSelect", by pos; nothing reads it after loading.
class HeroSelect : public com::data::Data {
    COM_DATA_RECORD(HeroSelect)
public:
    std::int32_t pos = 0;
    std::string photo;
    std::int32_t quality = 0;
    std::string caption;
    std::string job;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<HeroSelect>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
