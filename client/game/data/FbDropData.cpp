/*
 * Fills the drop table under a text key built from each row's id and hard, as the id alone does
 * not tell rows apart.
 */
#include "client/game/data/FbDropData.h"

#include "client/game/data/TableCells.h"
namespace game::data {

COM_DATA_FIELDS(FbDropData, com::data::Data, hard, drop1, drop2, drop3, drop4, drop5, drop6, drop7, drop8,
                drop9, drop10)

void FbDropData::init(const engine::ByteArray& bytes) {
    com::data::Data::initDataBy<FbDropData>(bytes, hash, [](const FbDropData& r) {
        return TableCells::key({r.id, r.hard});
    });
}

}  // namespace game::data
