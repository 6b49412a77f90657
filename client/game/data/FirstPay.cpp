/*
 * Loads the reward rows by id, splitting a `num` cell that describes a hero into hero type and
 * quality.
 */
#include "client/game/data/FirstPay.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(FirstPay, com::data::Data, tid, num, heroType, quality)

void FirstPay::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"num"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<FirstPay>();
        obj.assign(*row);
        const com::data::Cell num = obj.get("num");
        // A brace marks a hero reward: digit runs 12 and 3 give heroType 12, quality 3 and a count
        // of 1. Missing runs become 0.
        if (num.toText().find('{') != std::string::npos) {
            auto runs = TableCells::digitRuns(num.toText());
            row->heroType = runs.size() > 0 ? TableCells::toInt(runs[0]) : 0;
            row->quality = runs.size() > 1 ? TableCells::toInt(runs[1]) : 0;
            row->num = 1;
        } else {
            row->num = num.toInt();
        }
        hash.put(row->id, row);
    });
}

}  // namespace game::data
