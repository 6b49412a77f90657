/*
 * Loads the strengthening steps under a key of type and level, and treats a lookup that finds no
 * step as an error.
 */
#include "client/game/data/StrengthenData.h"

#include "client/game/data/TableCells.h"
#include "engine/core/Error.h"

namespace game::data {

COM_DATA_FIELDS(StrengthenData, com::data::Data, type, level, coin, rise, material, tired, successRate, count,
                price)

void StrengthenData::init(const engine::ByteArray& bytes) {
    // The order of the parts must match the one in get(): type 3 with level 7 is stored as "37".
    com::data::Data::initDataBy<StrengthenData>(bytes, hash, [](const StrengthenData& r) {
        return TableCells::key({r.type, r.level});
    });
}

std::shared_ptr<StrengthenData> StrengthenData::get(std::int32_t sort, std::int32_t level) {
    auto row = hash.getValue(TableCells::key({sort, level}));
    // Throwing here spares callers a null check on the result.
    if (!row)
        throw engine::Error("strengthen table has no row for sort " + std::to_string(sort) + " level " +
                            std::to_string(level));
    return row;
}

}  // namespace game::data
