#include "client/com/net/CommandTable.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SNewhero.h"

namespace game::net::data {

// Server classes of modules 13 and 14.
void addCatalogue1(com::net::CommandTable& t) {
    t.add<s::SEmbattle>();
    t.add<s::SNewhero>();
}

}  // namespace game::net::data
