/*
 * Loads the table's rows into the static map through initData, keyed by the column quality.
 */
#include "client/game/data/HeroQualityData.h"

namespace game::data {

COM_DATA_FIELDS(HeroQualityData, com::data::Data, quality, arg)

void HeroQualityData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<HeroQualityData>(bytes, hash, "quality");
}

}  // namespace game::data
