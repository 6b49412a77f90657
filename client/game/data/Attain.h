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

// An achievement (table "attain"), by id; chains by conditionType in `taskList`.
class Attain : public com::data::Data {
    COM_DATA_RECORD(Attain)
public:
    std::int32_t type = 0;
    std::string caption;
    std::int32_t next = 0;
    std::int32_t conditionType = 0;
    std::int32_t condition = 0;
    std::int32_t goodsType = 0;
    std::int32_t values = 0;
    std::string tollgate;
    std::string icon;
    std::int32_t start = 0;
    std::int32_t taskType = 0;
    std::int32_t quality = 0;
    std::int32_t finish_num = -1;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<Attain>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    static inline com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<Attain>>> taskList;
    static inline std::int32_t totals = 0;  // achievements that are not daily (type 6, 7, 8)

    // The achievements of that type whose tollgate range holds the stage, both ends included.
    static std::vector<std::shared_ptr<Attain>> getListByType(std::int32_t type, std::int32_t tollgateId);
    bool offeredAt(std::int32_t tollgateId) const;
};

}  // namespace game::data
