#pragma once
#include "devserver/Handlers.h"

namespace devserver {

// Sign-in, VIP, tasks, achievements, lucky star, magic orbs, stage gifts, avatar, client values,
// atlas, activities.
class RewardService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
