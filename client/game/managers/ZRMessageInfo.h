#pragma once
#include <cstdint>
#include <string>

namespace game::managers {

// One stored chat line: the pushed line's fields (name completed by the store) and when it was kept.
struct ZRMessageInfo {
    std::uint8_t type = 0;
    std::int32_t id = 0;
    std::string name;
    std::string content;
    std::uint8_t attr = 0;
    double time = 0;           // the app's millisecond clock when kept
    std::uint64_t serial = 0;  // arrival order, for lines kept within the same millisecond
};

}  // namespace game::managers
