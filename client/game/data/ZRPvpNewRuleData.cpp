/*
 * Loads its table's rows into the shared `hash` by id and derives each row's numeric `rank` from
 * the text in `total_num`.
 */
#include "client/game/data/ZRPvpNewRuleData.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(ZRPvpNewRuleData, com::data::Data, title1, total_num, rank)

void ZRPvpNewRuleData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<ZRPvpNewRuleData>();
        obj.assign(*row);
        // Takes the number after the last dash: "11-20" gives 20, while "500" is read whole.
        auto dash = row->total_num.rfind('-');
        std::int32_t top =
            TableCells::toInt(dash == std::string::npos ? row->total_num : row->total_num.substr(dash + 1));
        // An upper end of 0 becomes a huge rank.
        row->rank = top == 0 ? 99999999 : top;
        hash.put(row->id, row);
    });
}

}  // namespace game::data
