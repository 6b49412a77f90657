/*
 * Loads the gift rows into the shared `hash` and finds the next gift for a given progress value.
 */
#include "client/game/data/ZRTollgateGIftData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(ZRTollgateGIftData, com::data::Data, id1, id2)

void ZRTollgateGIftData::init(const engine::ByteArray& bytes) {
    std::string scratch;
    auto memory = rowMemory(bytes);
    // "prize" is not a registered field, so it is requested as an extra column and parsed by hand.
    com::data::TableRows::forEach(bytes, table(), {"prize"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<ZRTollgateGIftData>();
        obj.assign(*row);
        row->prize = DigitGroups::parse(obj.textOf("prize", scratch));
        // Keyed by id1, not by the row's own id.
        hash.put(row->id1, row);
    });
}

std::shared_ptr<ZRTollgateGIftData> ZRTollgateGIftData::getTollgateGift(std::int32_t tollgate) {
    if (tollgate == 0) return nullptr;
    std::shared_ptr<ZRTollgateGIftData> best;
    // Scans every row, so map order does not matter. With id1 values 5, 10 and 15, tollgate 7
    // gives the row with 10.
    for (const auto& [k, row] : hash)
        if (row->id1 >= tollgate && (!best || row->id1 < best->id1)) best = row;
    return best;
}

}  // namespace game::data
