/*
 * Gives an animation its mainline keys, as one shared-pointer list.
 */
#pragma once
#include <memory>
#include <vector>

#include "client/spriter/core/MainlineKey.h"

namespace spriter::core {

struct Mainline {
    std::vector<std::shared_ptr<MainlineKey>> keys;
};

}  // namespace spriter::core
