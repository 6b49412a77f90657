#pragma once
#include "devserver/Handlers.h"

namespace devserver {

// The lucky-star wheel: prize table 1 of "luck", a diamond pool per account that grows with every spin
// and goes whole to a pool prize, the rich list and the recent winners of every account.
class LuckService {
public:
    static constexpr int Table = 1;
    static constexpr int PoolStart = 500;
    static constexpr int PoolGrowth = 20;
    static void install(Handlers& h);
};

}  // namespace devserver
