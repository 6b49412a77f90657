/*
 * Checks a trimmed name's length first, then its words, and returns the first refusal found.
 */
#include "client/game/view/arena/ArenaNameRules.h"

#include "client/com/langue/WordFilter.h"
#include "client/com/utils/StringUtil.h"

namespace game::view::arena {

std::string ArenaNameRules::check(const std::string& raw) {
    const std::string name = com::utils::StringUtil::trim(raw);
    // Counted in units, so 12 Latin letters make 6 and pass, while 13 round up to 7 and are
    // refused.
    const int count = com::utils::StringUtil::charCount(name);
    if (count < 2) return "nameShort";
    if (count > 6) return "nameLong";
    if (com::langue::WordFilter::instance()->filter(name).find("**") != std::string::npos)
        return "nameNoHarmonious";
    return {};
}

}  // namespace game::view::arena
