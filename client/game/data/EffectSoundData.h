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

// The sound of an effect (table "effectSound"), by effect name.
class EffectSoundData : public com::data::Data {
    COM_DATA_RECORD(EffectSoundData)
public:
    std::string sound;

    static inline com::singleton::HashMap<std::string, std::shared_ptr<EffectSoundData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // The sound file name of an effect, empty when the effect has none.
    static std::string soundOf(const std::string& effect);
};

}  // namespace game::data
