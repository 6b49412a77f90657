#pragma once
#include "devserver/Handlers.h"

namespace devserver {

class BattleService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
