#include "devserver/SocialService.h"

namespace devserver {

void SocialService::install(Handlers&) {}

}  // namespace devserver
