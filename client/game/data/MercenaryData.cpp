/*
 * Loads the offers into the static map through initData, keyed by id, so several may name one
 * heroID.
 */
#include "client/game/data/MercenaryData.h"

namespace game::data {

COM_DATA_FIELDS(MercenaryData, com::data::Data, heroID, quality, star, level, pointID, payType, sellPrice,
                sellCount)

void MercenaryData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<MercenaryData>(bytes, hash, "id");
}

}  // namespace game::data
