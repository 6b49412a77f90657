#pragma once
#include "devserver/Handlers.h"

namespace devserver {

// Module 13, items: item lists, equipping, strengthening, gems, shop, bag slots and selling.
class ItemService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
