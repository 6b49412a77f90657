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

// A skill (table "skill"), by id.
class SkillData : public com::data::Data {
    COM_DATA_RECORD(SkillData)
public:
    std::int32_t type = 0;
    std::int32_t attackType = 0;
    std::int32_t magicType = 0;
    std::string ringEffect;
    std::string attackEffect;
    std::string underAttackEffect;
    std::string skillEffect;
    std::string fireEffect;
    std::int32_t skillEffectPosition = 0;
    std::int32_t callbackFrame = 0;
    std::string cmd;
    std::string trigger;
    std::string skillIcon;
    std::string skillTypeName;
    std::string desc;
    std::int32_t attackPosition = 0;
    std::int32_t underAttackPos = 0;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The shared row of that id, or null.
    static std::shared_ptr<SkillData> getSkill(std::int32_t id) { return hash().getValue(id); }
    bool isPowerSkill() const { return type == 3 || type == 6; }
    // The buff a "set_buff" command sets: its second-to-last comma-separated field; 0 for none.
    std::int32_t buffId() const;

private:
    static com::singleton::HashMap<std::int32_t, std::shared_ptr<SkillData>>& hash() {
        static com::singleton::HashMap<std::int32_t, std::shared_ptr<SkillData>> m;
        return m;
    }
    friend class DataDecompress;
};

}  // namespace game::data
