/*
 * Loads the wheel slots under a key of id and pos, then answers queries by walking the whole map.
 * The num cell has two forms, so it is read apart from the plain columns.
 */
#include "client/game/data/LuckyStarData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(LuckyStarData, com::data::Data, pos, type, num, quality, type1, value)

void LuckyStarData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"num"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<LuckyStarData>();
        obj.assign(*row);
        const com::data::Cell num = obj.get("num");
        // A braced cell such as "{3,5}" gives type1 3, quality 5 and num 0, while a plain "20"
        // gives num 20. A number absent from the braces counts as 0. This follows assign because
        // it replaces the type1 and quality set there.
        if (num.toText().find('{') != std::string::npos) {
            auto runs = TableCells::digitRuns(num.toText());
            row->type1 = runs.size() > 0 ? TableCells::toInt(runs[0]) : 0;
            row->quality = runs.size() > 1 ? TableCells::toInt(runs[1]) : 0;
            row->num = 0;
        } else {
            row->num = num.toInt();
        }
        hash.put(TableCells::key({row->id, row->pos}), row);
    });
}

std::vector<std::shared_ptr<LuckyStarData>> LuckyStarData::LuckGoods(std::int32_t id) {
    std::vector<std::shared_ptr<LuckyStarData>> out;
    for (const auto& [k, row] : hash)
        if (row->id == id) out.push_back(row);
    // The map is keyed by text, so its order can't be relied on for ascending slots.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->pos < b->pos; });
    return out;
}

std::shared_ptr<LuckyStarData> LuckyStarData::getLuckItemInfo(std::int32_t issue, std::int32_t type,
                                                              std::int32_t pos) {
    // The key holds no type, so the rows are searched; no match gives null.
    for (const auto& [k, row] : hash)
        if (row->id == issue && row->type == type && row->pos == pos) return row;
    return nullptr;
}

}  // namespace game::data
