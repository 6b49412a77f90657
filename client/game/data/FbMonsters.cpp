/*
 * Fills its table under a text key built from id1, id2 and tid of the row already read.
 */
#include "client/game/data/FbMonsters.h"

#include "client/game/data/TableCells.h"
namespace game::data {

COM_DATA_FIELDS(FbMonsters, com::data::Data, id1, id2, tid)

void FbMonsters::init(const engine::ByteArray& bytes) {
    com::data::Data::initDataBy<FbMonsters>(bytes, hash, [](const FbMonsters& r) {
        return TableCells::key({r.id1, r.id2, r.tid});
    });
}

}  // namespace game::data
