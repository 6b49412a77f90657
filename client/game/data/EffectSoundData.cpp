/*
 * Loads effect rows by their name column and answers sound lookups from them.
 */
#include "client/game/data/EffectSoundData.h"

namespace game::data {

COM_DATA_FIELDS(EffectSoundData, com::data::Data, sound)

void EffectSoundData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<EffectSoundData>(bytes, hash, "name");
}

std::string EffectSoundData::soundOf(const std::string& effect) {
    auto row = hash.getValue(effect);
    // An unknown effect and a row with an empty sound look alike to the caller.
    return row ? row->sound : std::string();
}

}  // namespace game::data
