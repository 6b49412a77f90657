#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// Magic-orb prices (table "magicorbs"), by draw level; the removal costs come from "jewel_pick".
class MagicorbsData : public com::data::Data {
    COM_DATA_RECORD(MagicorbsData)
public:
    std::int32_t level = 0;
    std::int32_t coinType = 0;
    std::int32_t coinCount = 0;
    std::int32_t coinCount1 = 0;
    std::int32_t coinType1 = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<MagicorbsData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // By orb quality, the price text of taking a mounted orb off.
    static inline com::singleton::HashMap<std::int32_t, std::string> dic_cost;
    // Reader of "jewel_pick"; `langue` gives the language texts "buyMoney" and "buyDiamond".
    static void parseCost(const engine::ByteArray& bytes,
                          const std::function<std::string(std::string_view)>& langue);
};

}  // namespace game::data
