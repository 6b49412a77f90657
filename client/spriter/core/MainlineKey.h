#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/spriter/core/ChildReference.h"

namespace spriter::core {

// One moment at which the set and order of shown pieces is fixed. The reference list is shared: a
// looping animation's closing key holds the first key's list itself.
struct MainlineKey {
    using RefList = std::vector<std::shared_ptr<ChildReference>>;

    std::int32_t id = 0;
    std::int32_t time = 0;
    std::shared_ptr<RefList> refs = std::make_shared<RefList>();
};

}  // namespace spriter::core
