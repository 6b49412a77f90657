#include "devserver/RewardService.h"

namespace devserver {

void RewardService::install(Handlers&) {}

}  // namespace devserver
