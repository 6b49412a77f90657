/*
 * Loads gem level rows under a text key of level and quality, and finds them again by the same
 * pair. Loader and lookup must build the key in the same order, level first, or lookups miss.
 */
#include "client/game/data/JewelLevData.h"

#include "client/game/data/TableCells.h"
#include "engine/core/Error.h"

namespace game::data {

COM_DATA_FIELDS(JewelLevData, com::data::Data, level, quality, exp, coin, provide)

void JewelLevData::init(const engine::ByteArray& bytes) {
    com::data::Data::initDataBy<JewelLevData>(bytes, JewelLevHash, [](const JewelLevData& r) {
        return TableCells::key({r.level, r.quality});
    });
}

std::shared_ptr<JewelLevData> JewelLevData::get(std::int32_t level, std::int32_t quality) {
    auto row = JewelLevHash.getValue(TableCells::key({level, quality}));
    // A null row becomes an exception here, so callers need no null check.
    if (!row)
        throw MissingRow("gem level table has no row for level " + std::to_string(level) + " quality " +
                         std::to_string(quality));
    return row;
}

}  // namespace game::data
