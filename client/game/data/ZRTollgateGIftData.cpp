#include "client/game/data/ZRTollgateGIftData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(ZRTollgateGIftData, com::data::Data, id1, id2)

void ZRTollgateGIftData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<ZRTollgateGIftData>();
        assignRow(*row, obj, {"prize"});
        row->prize = TableCells::pairList(obj.get("prize").toText());
        hash.put(row->id1, row);
    }
}

std::shared_ptr<ZRTollgateGIftData> ZRTollgateGIftData::getTollgateGift(std::int32_t tollgate) {
    if (tollgate == 0) return nullptr;
    std::shared_ptr<ZRTollgateGIftData> best;
    for (const auto& [k, row] : hash)
        if (row->id1 >= tollgate && (!best || row->id1 < best->id1)) best = row;
    return best;
}

}  // namespace game::data
