/*
 * Loads dialogue lines by id and passes their photo names to callbacks that queue or drop the
 * pictures. Both walk the map, so they do nothing before init has filled it, and a photo used by
 * several lines is passed once for each.
 */
#include "client/game/data/NewDialogData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(NewDialogData, com::data::Data, type, align, text, des, photo)

void NewDialogData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        auto row = memory.make<NewDialogData>();
        obj.each([&](std::string_view column, const com::data::Cell& cell) {
            std::string name(column);
            // A carriage return left in a column name would keep it from matching its field.
            name.erase(std::remove(name.begin(), name.end(), '\r'), name.end());
            table().set(*row, name, cell);
        });
        hash.put(row->id, row);
    });
}

void NewDialogData::loadAllRes(const std::function<void(const std::string&)>& enqueue) {
    for (const auto& [k, row] : hash) enqueue("portrait/" + row->photo);
}

void NewDialogData::removeAllRes(const std::function<void(const std::string&)>& remove) {
    for (const auto& [k, row] : hash)
        if (!row->photo.empty()) remove(row->photo);
}

}  // namespace game::data
