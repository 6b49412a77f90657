#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/spriter/core/Mainline.h"
#include "client/spriter/core/Timeline.h"

namespace spriter::core {

// One animation. Records are shared by every clip made from one map: a change to `looping` holds for all.
struct Animation {
    std::string name;
    std::int32_t id = 0;
    std::int32_t length = 0;  // milliseconds
    std::int32_t position = 0;
    bool looping = true;
    std::vector<std::shared_ptr<Timeline>> timelineList;
    std::shared_ptr<Mainline> mainline = std::make_shared<Mainline>();
};

// Animation name -> animation, over every entity of a document.
using AnimationMap = std::map<std::string, std::shared_ptr<Animation>>;

}  // namespace spriter::core
