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

// One action of the new-player guide (table "newGuideStep"), by tag.
class NewGuideExcuteData : public com::data::Data {
    COM_DATA_RECORD(NewGuideExcuteData)
public:
    std::string tag;
    std::string guide;
    std::string excute;
    std::string dialog;
    std::string animation;
    std::string arrow;
    std::int32_t sendStep = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<NewGuideExcuteData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
