/*
 * Loads the table into `hash`, keyed by star count column `star` instead of id.
 */
#include "client/game/data/HeroInitStarData.h"

namespace game::data {

COM_DATA_FIELDS(HeroInitStarData, com::data::Data, star, price)

void HeroInitStarData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<HeroInitStarData>(bytes, hash, "star");
}

}  // namespace game::data
