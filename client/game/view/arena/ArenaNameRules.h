#pragma once
#include <string>

namespace game::view::arena {

// The local test of an arena name: trimmed, 2 to 6 units counted as a CJK character 1 and anything else
// one half (rounded up), and no listed word.
class ArenaNameRules {
public:
    ArenaNameRules() = delete;
    // The refusal's language key ("nameShort", "nameLong", "nameNoHarmonious"), or empty for a good name.
    static std::string check(const std::string& name);
};

}  // namespace game::view::arena
