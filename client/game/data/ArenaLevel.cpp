/*
 * Declares integral and picture as columns and has the shared initData fill hash by id.
 */
#include "client/game/data/ArenaLevel.h"

namespace game::data {

COM_DATA_FIELDS(ArenaLevel, com::data::Data, integral, picture)

void ArenaLevel::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<ArenaLevel>(bytes, hash, "id");
}

}  // namespace game::data
