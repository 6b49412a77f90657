/*
 * Loads the prices into the static map by level, with the materials text parsed into digit groups.
 */
#include "client/game/data/PurgeData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(PurgeData, com::data::Data, level, type, num)

void PurgeData::init(const engine::ByteArray& bytes) {
    std::string scratch;
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"materials"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<PurgeData>();
        obj.assign(*row);
        // The field list above leaves materials out, so assign does not fill it and it is parsed
        // here.
        row->materials = DigitGroups::parse(obj.textOf("materials", scratch));
        hash.put(row->level, row);
    });
}

}  // namespace game::data
