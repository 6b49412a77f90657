/*
 * Loads the avatar table into `hashMapPhoto`, with the `id` column as key.
 */
#include "client/game/data/GamePhotoData.h"

namespace game::data {

COM_DATA_FIELDS(GamePhotoData, com::data::Data, picture)

void GamePhotoData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<GamePhotoData>(bytes, hashMapPhoto, "id");
}

}  // namespace game::data
