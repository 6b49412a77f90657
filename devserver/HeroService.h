#pragma once
#include "devserver/Handlers.h"

namespace devserver {

// Module 14: line-up, quality, stars, experience items, hero slots, dismissal.
class HeroService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
