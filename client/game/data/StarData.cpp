/*
 * Loads the star prices, keyed by the "star" column rather than by "id".
 */
#include "client/game/data/StarData.h"

namespace game::data {

COM_DATA_FIELDS(StarData, com::data::Data, star, payType, money, materialNum)

void StarData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<StarData>(bytes, hash, "star");
}

}  // namespace game::data
