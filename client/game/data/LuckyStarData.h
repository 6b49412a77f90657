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

// One slot of the lucky-star wheel (table "luck"), by issue + slot.
class LuckyStarData : public com::data::Data {
    COM_DATA_RECORD(LuckyStarData)
public:
    std::int32_t pos = 0;
    std::int32_t type = 0;
    std::int32_t num = 0;
    std::int32_t quality = 0;
    std::int32_t type1 = 0;
    std::int32_t value = 0;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<LuckyStarData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The slots of one issue by ascending slot.
    static std::vector<std::shared_ptr<LuckyStarData>> LuckGoods(std::int32_t id);
    static std::shared_ptr<LuckyStarData> getLuckItemInfo(std::int32_t issue, std::int32_t type,
                                                          std::int32_t pos);
};

}  // namespace game::data
