/*
 * Loads the looks from the bundle bytes into the shared map, using the "id" column as the key.
 */
#include "client/game/data/RoleShow.h"

namespace game::data {

COM_DATA_FIELDS(RoleShow, com::data::Data, photo, half_photo, avatar, moveSpeed, attackTime, attackMusic,
                attackType, attackEffect, underAttackEffect, card, weaponID)

void RoleShow::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<RoleShow>(bytes, hash, "id");
}

}  // namespace game::data
