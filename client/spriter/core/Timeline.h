#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/spriter/core/TimelineKey.h"

namespace spriter::core {

// The keys of one piece that carry a file, by ascending time.
struct Timeline {
    std::string id;
    std::vector<std::shared_ptr<TimelineKey>> keys;
};

}  // namespace spriter::core
