#include "devserver/BattleService.h"

namespace devserver {

void BattleService::install(Handlers&) {}

}  // namespace devserver
