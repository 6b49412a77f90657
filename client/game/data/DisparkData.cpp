/*
 * Fills the static unlock table from its bundle entry, keyed by the id column.
 */
#include "client/game/data/DisparkData.h"

namespace game::data {

COM_DATA_FIELDS(DisparkData, com::data::Data, point, level, tips, type, statue)

void DisparkData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<DisparkData>(bytes, hash, "id");
}

}  // namespace game::data
