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

// The look of a hero or monster (table "roleshow"), by id.
class RoleShow : public com::data::Data {
    COM_DATA_RECORD(RoleShow)
public:
    std::string photo;
    std::string half_photo;
    std::string avatar;
    std::int32_t moveSpeed = 0;
    std::int32_t attackTime = 0;
    std::string attackMusic;
    std::int32_t attackType = 0;
    std::string attackEffect;
    std::string underAttackEffect;
    std::string card;
    std::int32_t weaponID = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<RoleShow>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The blow's sound, empty when the unit has none.
    std::string attackSound() const { return attackTime == 0 ? std::string() : attackMusic; }
};

}  // namespace game::data
