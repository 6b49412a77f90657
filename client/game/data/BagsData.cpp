/*
 * Loads the prices by id, the number forBagSize computes: 14 slots look up row 3.
 */
#include "client/game/data/BagsData.h"

namespace game::data {

COM_DATA_FIELDS(BagsData, com::data::Data, price)

void BagsData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<BagsData>(bytes, hash, "id");
}

}  // namespace game::data
