#pragma once
#include <map>
#include <memory>
#include <string>

#include "client/spriter/core/Animation.h"

namespace spriter {

// Every converted SCML document by its serialised text, kept for the life of the process.
class AnimationPool {
public:
    using Pool = std::map<std::string, std::shared_ptr<core::AnimationMap>, std::less<>>;

    static std::shared_ptr<AnimationPool> instance();

    Pool& pool() { return pool_; }
    void clear() { pool_ = Pool(); }

private:
    Pool pool_;
};

}  // namespace spriter
