/*
 * Loads the stone rates under a key of level and stone, and lists the level 1 rows apart.
 */
#include "client/game/data/StrenthenRateData.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(StrenthenRateData, void, level, stone, rate)

void StrenthenRateData::init(const engine::ByteArray& bytes) {
    auto memory = com::data::Data::rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<StrenthenRateData>();
        obj.assign(*row);
        hash.put(TableCells::key({row->level, row->stone}), row);
        // The list shares the row with the map, so a change through one shows in the other.
        if (row->level == 1) stoneList.push_back(row);
    });
}

}  // namespace game::data
