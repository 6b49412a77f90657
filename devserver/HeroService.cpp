#include "devserver/HeroService.h"

namespace devserver {

void HeroService::install(Handlers&) {}

}  // namespace devserver
