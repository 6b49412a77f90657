#pragma once
#include <string>

#include "client/com/utils/RollTips.h"

namespace clienttest {

// The text of the floating tip on show, "" when none shows.
inline std::string shownTip() {
    auto tip = com::utils::RollTips::tips();
    return tip && tip->parent() ? tip->textField()->text() : std::string();
}

// Takes a shown tip away, so that the next one is told apart.
inline void dropTip() {
    if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
}

}  // namespace clienttest
