/*
 * Loads the table's rows into the static map through initData, keyed by pos.
 */
#include "client/game/data/HeroSelect.h"

namespace game::data {

COM_DATA_FIELDS(HeroSelect, com::data::Data, pos, photo, quality, caption, job)

void HeroSelect::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<HeroSelect>(bytes, hash, "pos");
}

}  // namespace game::data
