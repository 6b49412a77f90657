#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "client/game/data/TableCells.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class Goods;

// The experience of a level (table "exp"), by level.
class ExpData : public com::data::Data {
    COM_DATA_RECORD(ExpData)
public:
    std::int32_t exp = 0;
    std::int32_t exp_sum = 0;
    std::string item;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ExpData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // ",name x count" for each item a dismissed hero of that level returns; empty for none.
    static std::string getExpGoodsBylevel(std::int32_t level);
    struct GoodsEntry {
        std::shared_ptr<Goods> data;  // null when the item table lacks it
        std::string num;
    };
    static std::vector<GoodsEntry> getGoodsList(std::int32_t level);
    // The row of that level; throws engine::Error naming the level when the table has none
    // (the top level has no next span).
    static std::shared_ptr<ExpData> get(std::int32_t level);
};

}  // namespace game::data
