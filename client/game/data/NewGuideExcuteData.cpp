/*
 * Loads guide actions into the static map through initData, keyed by the tag text instead of a
 * number.
 */
#include "client/game/data/NewGuideExcuteData.h"

namespace game::data {

COM_DATA_FIELDS(NewGuideExcuteData, com::data::Data, tag, guide, excute, dialog, animation, arrow, sendStep)

void NewGuideExcuteData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<NewGuideExcuteData>(bytes, hash, "tag");
}

}  // namespace game::data
