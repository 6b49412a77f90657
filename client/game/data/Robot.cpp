/*
 * Loads rows holding a picture into the static map, keyed by id.
 */
#include "client/game/data/Robot.h"

namespace game::data {

COM_DATA_FIELDS(Robot, com::data::Data, picture)

void Robot::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<Robot>(bytes, hash, "id");
}

}  // namespace game::data
