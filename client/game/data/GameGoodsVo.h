/*
 * Reduces item records of different source types to one small value with 32-bit fields.
 */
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

// The fields of an item record (GoodsVO, GoodsVOS) as the owned-item model takes them.
class GameGoodsVo : public com::data::Record {
    COM_DATA_RECORD(GameGoodsVo)
public:
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t pile = 0;
    std::int32_t exp = 0;
    std::int32_t level = 0;
    // Fields are matched by member name at compile time, so a source type lacking one does not
    // compile. The casts narrow wider numbers, keeping the low 32 bits.
    template <class VO>
    static GameGoodsVo of(const VO& v) {
        GameGoodsVo g;
        g.id = static_cast<std::int32_t>(v.id);
        g.type = static_cast<std::int32_t>(v.type);
        g.pile = static_cast<std::int32_t>(v.pile);
        g.exp = static_cast<std::int32_t>(v.exp);
        g.level = static_cast<std::int32_t>(v.level);
        return g;
    }
};

}  // namespace game::data
