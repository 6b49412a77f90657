/*
 * Loads price and newlev into hash by id, which here is an item type.
 */
#include "client/game/data/Convert.h"

namespace game::data {

COM_DATA_FIELDS(Convert, com::data::Data, price, newlev)

void Convert::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<Convert>(bytes, hash, "id");
}

}  // namespace game::data
