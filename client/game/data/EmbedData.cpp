/*
 * Reads each row into two static indexes: one by type and sort together, one listing the types
 * found under a sort.
 */
#include "client/game/data/EmbedData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(EmbedData, com::data::Data, type, sort, successRate, spendType, count)

void EmbedData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<EmbedData>();
        obj.assign(*row);
        hash.put(TableCells::key({row->type, row->sort}), row);
        auto& types = secondHash.getOrAdd(row->sort);
        // Rows of types 1, 2, 1 under one sort leave 1, 2: the search drops repeats and keeps
        // first-seen order.
        if (std::find(types.begin(), types.end(), row->type) == types.end()) types.push_back(row->type);
    });
}

}  // namespace game::data
