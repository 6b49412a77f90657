/*
 * Declares the three columns and passes the table bytes to the shared initData, keyed by id.
 */
#include "client/game/data/ActivityListData.h"

namespace game::data {

COM_DATA_FIELDS(ActivityListData, com::data::Data, Icon, tableName, showClass)

void ActivityListData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<ActivityListData>(bytes, hash, "id");
}

}  // namespace game::data
