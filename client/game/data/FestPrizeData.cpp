/*
 * Reads prize rows under a key of id and id2, splitting the Receive cell into ReceiveType and num.
 */
#include "client/game/data/FestPrizeData.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(FestPrizeData, com::data::Data, id2, condition, ReceiveType, num)

void FestPrizeData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"Receive"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<FestPrizeData>();
        obj.assign(*row);
        // A cell of {3,50} gives the runs 3 and 50, so ReceiveType is 3 and num is 50; a missing
        // run gives 0 and further runs are ignored.
        auto runs = TableCells::digitRuns(obj.get("Receive").toText());
        row->ReceiveType = runs.size() > 0 ? TableCells::toInt(runs[0]) : 0;
        row->num = runs.size() > 1 ? TableCells::toInt(runs[1]) : 0;
        hash.put(TableCells::key({row->id, row->id2}), row);
    });
}

}  // namespace game::data
