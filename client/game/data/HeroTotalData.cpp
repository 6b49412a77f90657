/*
 * Loads the table's rows into the static map through initData, keyed by id.
 */
#include "client/game/data/HeroTotalData.h"

namespace game::data {

COM_DATA_FIELDS(HeroTotalData, com::data::Data, maxcount)

void HeroTotalData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<HeroTotalData>(bytes, hash, "id");
}

}  // namespace game::data
