#include "client/game/data/FestPrizeData.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(FestPrizeData, com::data::Data, id2, condition, ReceiveType, num)

void FestPrizeData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<FestPrizeData>();
        assignRow(*row, obj, {"Receive"});
        auto runs = TableCells::digitRuns(obj.get("Receive").toText());
        row->ReceiveType = runs.size() > 0 ? TableCells::toInt(runs[0]) : 0;
        row->num = runs.size() > 1 ? TableCells::toInt(runs[1]) : 0;
        hash.put(TableCells::key({row->id, row->id2}), row);
    }
}

}  // namespace game::data
