#pragma once
#include <cstdint>

namespace spriter::core {

// A piece shown from a mainline key on: a timeline index and a key index in that timeline.
struct ChildReference {
    std::int32_t id = 0;
    std::int32_t timeline = 0;
    std::int32_t key = 0;
    std::int32_t zIndex = 0;
};

}  // namespace spriter::core
