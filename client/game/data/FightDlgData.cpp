/*
 * Loads the table into two maps in one pass: each row is stored under its id and also appended to
 * its level's list, both sharing one object.
 */
#include "client/game/data/FightDlgData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(FightDlgData, com::data::Data, level, pos, caption)

void FightDlgData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<FightDlgData>();
        obj.assign(*row);
        hash.put(row->id, row);
        Grouping.getOrAdd(row->level).push_back(row);
    });
}

}  // namespace game::data
