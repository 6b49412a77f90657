#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"

namespace game::data {

// Magic-orb levels (table "jewel_lev"), by level + quality.
class JewelLevData : public com::data::Data {
    COM_DATA_RECORD(JewelLevData)
public:
    std::int32_t level = 0;
    std::int32_t quality = 0;
    std::int32_t exp = 0;
    std::int32_t coin = 0;
    std::int32_t provide = 0;

    // No row for an orb's level and quality: the screens tell the player with the text of TIP.
    struct MissingRow : engine::Error {
        using engine::Error::Error;
        static constexpr const char* TIP = "orb_level_unknown";
    };

    static inline com::singleton::HashMap<std::string, std::shared_ptr<JewelLevData>> JewelLevHash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The row of that level and quality; throws MissingRow naming both when the table lacks it.
    static std::shared_ptr<JewelLevData> get(std::int32_t level, std::int32_t quality);
};

}  // namespace game::data
