/*
 * Loads the achievements into hash, then derives taskList and totals from it in a second pass. The
 * generic row assignment is not enough here, because the values column is text from which a single
 * number must be cut. Lookups by type and stage scan hash on each call and leave the range test to
 * offeredAt.
 */
#include "client/game/data/Attain.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"
#include "engine/core/Error.h"

namespace game::data {

COM_DATA_FIELDS(Attain, com::data::Data, type, caption, next, conditionType, condition, goodsType, values,
                tollgate, icon, start, taskType, quality, finish_num)

void Attain::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"values"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<Attain>();
        obj.assign(*row);
        // Replaces what assign stored: the text "{3,500}" has its brace at 0 and its comma at 2,
        // so "3" is kept. Without a comma the whole text is converted.
        if (obj.has("values")) {
            const com::data::Cell v = obj.get("values");
            if (v.isNumber())
                throw engine::Error("attain row " + std::to_string(row->id) +
                                    ": column 'values' holds a number, not a text");
            std::string t = v.toText();
            auto comma = t.find(',');
            if (comma != std::string::npos) {
                auto brace = t.find('{');
                std::size_t from = brace == std::string::npos ? 0 : brace + 1;
                t = t.substr(from, comma > from ? comma - from : 0);
            }
            row->values = com::data::Cell(t).toInt();
        }
        hash.put(row->id, row);
    });
    // Both are rebuilt from the whole hash, so a repeated load neither doubles the lists nor the
    // count. Lists follow the iteration order of hash, not the next links.
    taskList.clear();
    totals = 0;
    for (const auto& [k, a] : hash) {
        taskList.getOrAdd(a->conditionType).push_back(a);
        if (a->type != 6 && a->type != 7 && a->type != 8) ++totals;
    }
}

bool Attain::offeredAt(std::int32_t tollgateId) const {
    auto runs = TableCells::digitRuns(tollgate);
    // A tollgate text with fewer than two numbers has no range, so the achievement is offered at
    // no stage.
    if (runs.size() < 2) return false;
    return TableCells::toInt(runs[0]) <= tollgateId && tollgateId <= TableCells::toInt(runs[1]);
}

std::vector<std::shared_ptr<Attain>> Attain::getListByType(std::int32_t type, std::int32_t tollgateId) {
    std::vector<std::shared_ptr<Attain>> out;
    for (const auto& [k, a] : hash)
        if (a->type == type && a->offeredAt(tollgateId)) out.push_back(a);
    return out;
}

}  // namespace game::data
