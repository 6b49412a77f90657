/*
 * Loads monsters into a map of their own, keyed by type, adding no fields to HeroData.
 */
#include "client/game/data/MonsterData.h"

namespace game::data {

COM_DATA_FIELDS(MonsterData, HeroData, )

void MonsterData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<MonsterData>(bytes, monster, "type");
}

}  // namespace game::data
