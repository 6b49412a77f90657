#include "client/game/data/FightDlgData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(FightDlgData, com::data::Data, level, pos, caption)

void FightDlgData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<FightDlgData>();
        assignRow(*row, obj);
        hash.put(row->id, row);
        auto list = Grouping.getValue(row->level);
        list.push_back(row);
        Grouping.put(row->level, std::move(list));
    }
}

}  // namespace game::data
