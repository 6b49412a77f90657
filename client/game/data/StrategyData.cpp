#include "client/game/data/StrategyData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(StrategyData, com::data::Data, type, des, starNum)

void StrategyData::init(const engine::ByteArray& bytes) {
    const auto memory = rowMemory<StrategyData>(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = std::allocate_shared<StrategyData>(memory);
        obj.assign(*row);
        list.getOrAdd(row->type).push_back(row);
    });
}

}  // namespace game::data
