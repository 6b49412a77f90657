#include "client/game/data/PurgeData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(PurgeData, com::data::Data, level, type, num)

void PurgeData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<PurgeData>();
        assignRow(*row, obj, {"materials"});
        row->materials = TableCells::pairList(obj.get("materials").toText());
        hash.put(row->level, row);
    }
}

}  // namespace game::data
