/*
 * Fills the static price map from table rows, keyed by rarity and quality together.
 */
#include "client/game/data/HeroPriceData.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(HeroPriceData, com::data::Data, rarity, quality, price, type)

// Every cell goes through its text before the field's conversion.
void HeroPriceData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        auto row = memory.make<HeroPriceData>();
        obj.each([&](std::string_view column, const com::data::Cell& cell) {
            table().set(*row, column, com::data::Cell(cell.toText()));
        });
        // The key is built from the converted fields, so this has to follow the loop that sets
        // them; swapped around, it would use the initial zeros.
        hash.put(TableCells::key({row->rarity, row->quality}), row);
    });
}

}  // namespace game::data
