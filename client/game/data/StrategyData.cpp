/*
 * Loads the strategy tips into one list per type, adding the list when its first row arrives.
 */
#include "client/game/data/StrategyData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(StrategyData, com::data::Data, type, des, starNum)

void StrategyData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<StrategyData>();
        obj.assign(*row);
        // The type is 0 until assign has filled it, so the grouping must come after.
        list.getOrAdd(row->type).push_back(row);
    });
}

}  // namespace game::data
