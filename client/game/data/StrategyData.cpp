#include "client/game/data/StrategyData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(StrategyData, com::data::Data, type, des, starNum)

void StrategyData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<StrategyData>();
        assignRow(*row, obj);
        auto l = list.getValue(row->type);
        l.push_back(row);
        list.put(row->type, std::move(l));
    }
}

}  // namespace game::data
