/*
 * Declares type and dialog as columns and has the shared initData fill hash by id.
 */
#include "client/game/data/BattleWordVO.h"

namespace game::data {

COM_DATA_FIELDS(BattleWordVO, com::data::Data, type, dialog)

void BattleWordVO::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<BattleWordVO>(bytes, hash, "id");
}

}  // namespace game::data
