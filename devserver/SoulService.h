#pragma once
#include "devserver/Handlers.h"

namespace devserver {

// The hero-soul wheel of the tavern: eight souls, refreshed for diamonds, drawn for coins or diamonds.
class SoulService {
public:
    static constexpr int Slots = 8;
    static void install(Handlers& h);
};

}  // namespace devserver
