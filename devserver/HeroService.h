#pragma once
#include "devserver/Handlers.h"

namespace devserver {

class HeroService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
