/*
 * Declares the five look columns and has the shared initData fill hash by id.
 */
#include "client/game/data/BuffData.h"

namespace game::data {

COM_DATA_FIELDS(BuffData, com::data::Data, buffEffect, position, loop, desc, type)

void BuffData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<BuffData>(bytes, hash, "id");
}

}  // namespace game::data
