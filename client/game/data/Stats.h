#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Error.h"

namespace game::data {

// The ten stat fields of a hero, monster or item, addressed by their names.
class Stats {
public:
    template <class S>
    static auto& ref(S& s, std::string_view name) {
        if (name == "attack") return s.attack;
        if (name == "hp") return s.hp;
        if (name == "defend") return s.defend;
        if (name == "puncture") return s.puncture;
        if (name == "hit") return s.hit;
        if (name == "dodge") return s.dodge;
        if (name == "crit") return s.crit;
        if (name == "critPercentage") return s.critPercentage;
        if (name == "anitCrit") return s.anitCrit;
        if (name == "toughness") return s.toughness;
        throw engine::Error("'" + std::string(name) + "' is not a stat");
    }
};

}  // namespace game::data
