#include "client/game/data/SignData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(SignData, com::data::Data, type, coin, diamond, resign_cost)

void SignData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<SignData>();
        assignRow(*row, obj, {"hero", "tid_num"});
        row->hero = TableCells::pairList(obj.get("hero").toText());
        row->tid_num = TableCells::pairList(obj.get("tid_num").toText());
        hash.put(TableCells::key({row->type, row->id}), row);
    }
}

}  // namespace game::data
