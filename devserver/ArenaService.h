#pragma once
#include "devserver/Handlers.h"

namespace devserver {

// The arena (module 33) and the old arena's fight information (23025), against robot rivals: robots
// 1..Rivals::Count hold the first ranks, a registered player starts below them.
class ArenaService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
