#pragma once
#include <cstdint>

namespace engine {

// Something a Connection can detach a listener from by its registration id.
class ConnectionTarget {
public:
    virtual ~ConnectionTarget() = default;
    virtual bool removeById(std::uint64_t id) = 0;
    virtual bool containsId(std::uint64_t id) const = 0;
};

}  // namespace engine
