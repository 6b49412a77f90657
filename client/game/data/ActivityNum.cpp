/*
 * Loads the table into hash by id; ids is absent from the field list because it is no column.
 */
#include "client/game/data/ActivityNum.h"

namespace game::data {

COM_DATA_FIELDS(ActivityNum, com::data::Data, tableName, showClass, caption, loadUrl, ratingUrl, code)

void ActivityNum::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<ActivityNum>(bytes, hash, "id");
}

}  // namespace game::data
