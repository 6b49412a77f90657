#pragma once
#include "devserver/Handlers.h"

namespace devserver {

class ItemService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
