#pragma once
#include "devserver/Handlers.h"

namespace devserver {

class SocialService {
public:
    static void install(Handlers& h);
};

}  // namespace devserver
