#pragma once
#include "devserver/Handlers.h"

namespace devserver {

class RewardService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
