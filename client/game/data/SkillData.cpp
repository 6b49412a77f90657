/*
 * Loads the skills by id and digs a buff id out of a skill's command text.
 */
#include "client/game/data/SkillData.h"

#include "client/com/data/Cell.h"

namespace game::data {

COM_DATA_FIELDS(SkillData, com::data::Data, type, attackType, magicType, ringEffect, attackEffect,
                underAttackEffect, skillEffect, fireEffect, skillEffectPosition, callbackFrame, cmd, trigger,
                skillIcon, skillTypeName, desc, attackPosition, underAttackPos)

void SkillData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<SkillData>(bytes, hash(), "id");
}

std::int32_t SkillData::buffId() const {
    if (cmd.find("set_buff") == std::string::npos) return 0;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto comma = cmd.find(',', start);
        // After the last comma the count is npos - start, which substr cuts to the rest of the
        // text.
        parts.push_back(cmd.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // A lone field has no second-to-last one; "set_buff,12,3" splits into three parts, so index 1
    // is read and the result is 12.
    if (parts.size() < 2) return 0;
    return com::data::number::toInt32(com::data::number::parse(parts[parts.size() - 2]));
}

}  // namespace game::data
