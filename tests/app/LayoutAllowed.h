#pragma once

#include <vector>

#include "LayoutCheck.h"

namespace layoutcheck {

// Where a screen's own layout puts something out of the stage, over another text or under the money bar.
inline std::vector<Allowed> allowed() {
    return {};
}

}  // namespace layoutcheck
