#include "devserver/Services.h"

#include <chrono>

#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "devserver/AccountService.h"
#include "devserver/ArenaService.h"
#include "devserver/BattleService.h"
#include "devserver/Exchange.h"
#include "devserver/GameServer.h"
#include "devserver/HeroService.h"
#include "devserver/ItemService.h"
#include "devserver/LuckService.h"
#include "devserver/NotLoggedIn.h"
#include "devserver/OrbService.h"
#include "devserver/RewardService.h"
#include "devserver/SocialService.h"
#include "devserver/SoulService.h"
#include "devserver/TavernService.h"

namespace devserver {

void Services::install(Handlers& h) {
    AccountService::install(h);
    ItemService::install(h);
    HeroService::install(h);
    BattleService::install(h);
    SocialService::install(h);
    RewardService::install(h);
    ArenaService::install(h);
    SoulService::install(h);
    TavernService::install(h);
    OrbService::install(h);
    LuckService::install(h);
}

void Services::defaultReply(Exchange& ex, int cmd, int code) {
    auto reply = game::net::data::AddCmd::create(cmd);
    if (!reply) {
        ex.server.log("request " + std::to_string(cmd) + " has no reply class");
        return;
    }
    for (const char* field : {"code", "status", "state"})
        if (com::net::FieldAccess::setNumber(*reply, field, code)) break;
    ex.send(*reply);
}

Player& Services::player(Exchange& ex) {
    Player* p = ex.player();
    if (!p) throw NotLoggedIn();
    return *p;
}

int Services::today() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24);
}

int Services::now() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace devserver
