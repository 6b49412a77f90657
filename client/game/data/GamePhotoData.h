#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// A player avatar (table "picture"), by avatar id.
class GamePhotoData : public com::data::Data {
    COM_DATA_RECORD(GamePhotoData)
public:
    std::int32_t picture = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<GamePhotoData>> hashMapPhoto;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
