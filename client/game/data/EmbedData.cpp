#include "client/game/data/EmbedData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(EmbedData, com::data::Data, type, sort, successRate, spendType, count)

void EmbedData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<EmbedData>();
        assignRow(*row, obj);
        hash.put(TableCells::key({row->type, row->sort}), row);
        auto list = secondHash.getValue(row->sort);
        if (std::find(list.begin(), list.end(), row->type) == list.end()) {
            list.push_back(row->type);
            secondHash.put(row->sort, list);
        }
    }
}

}  // namespace game::data
