#include "devserver/ItemService.h"

namespace devserver {

void ItemService::install(Handlers&) {}

}  // namespace devserver
