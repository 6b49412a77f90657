/*
 * Loads its table's rows into the shared `hash`, keyed by the "id" column.
 */
#include "client/game/data/ZRPVPRuleData.h"

namespace game::data {

COM_DATA_FIELDS(ZRPVPRuleData, com::data::Data, diamon, exp, num, up, down, produce)

void ZRPVPRuleData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<ZRPVPRuleData>(bytes, hash, "id");
}

}  // namespace game::data
