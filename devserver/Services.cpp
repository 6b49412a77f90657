/*
 * Routes a decoded request to its handler and surrounds the call with the work common to requests.
 * answer brings a logged-in player up to date, runs the handler, and then pushes changes the
 * handler made; failures before that end in defaultReply. Handlers reach their player through
 * player, whose exception answer turns into a reply. The clock functions share one shift, so the
 * server's time can be moved without touching the system clock.
 */
#include "devserver/Services.h"

#include <atomic>
#include <chrono>
#include <optional>

#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "devserver/AccountService.h"
#include "devserver/Achievements.h"
#include "devserver/Announcements.h"
#include "devserver/ArenaService.h"
#include "devserver/BattleService.h"
#include "devserver/Connection.h"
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
#include "devserver/Stamina.h"
#include "devserver/StateWatch.h"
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

const std::map<int, std::string>& Services::unserved() {
    // Every request class of the catalogue has a handler today; a new one without a handler goes here
    // with its reason until it is served.
    static const std::map<int, std::string> none;
    return none;
}

// The order matters: day change and stamina first, then the watch, then the handler, then the
// pushes. This way the handler sees current values and the watch starts from the state it is about
// to change.
void Services::answer(Exchange& ex, const Handlers& handlers, int cmd, com::net::DataBase& request) {
    const std::string who = "#" + std::to_string(ex.connection.id()) + " request " + std::to_string(cmd);
    // Null before login; kept so that a handler that logs a player in or switches players can be
    // noticed afterwards.
    Player* before = ex.player();
    std::optional<StateWatch> watch;
    if (before) {
        Achievements::newDay(ex.tables, *before, &ex);
        if (cmd != game::net::data::c::CGet_tired::CMD) Stamina::update(ex, *before);
        ArenaService::newDay(*before, today());
        watch.emplace(ex.tables, *before);
    }
    const Handlers::Handler* handler = handlers.find(cmd);
    if (!handler) {
        auto why = unserved().find(cmd);
        ex.server.log(who + " not served" + (why == unserved().end() ? "" : ": " + why->second));
        defaultReply(ex, cmd, 127);
        return;
    }
    try {
        (*handler)(ex, request);
    } catch (const NotLoggedIn&) {
        // Caught apart from other exceptions so that the log tells a missing login from a failed
        // handler.
        ex.server.log(who + " before login");
        defaultReply(ex, cmd, 127);
        return;
    } catch (const std::exception& e) {
        ex.server.log(who + " failed: " + e.what());
        defaultReply(ex, cmd, 127);
        return;
    }
    // The watch belongs to the earlier player, so after a login or a switch there is nothing for
    // it to compare.
    if (!before || ex.player() != before) {
        if (Player* now = ex.player()) {  // a new session
            now->announcedAt = now->announcements = 0;
            Achievements::newDay(ex.tables, *now, nullptr);     // the list the client asks for is today's
            Stamina::settle(ex.tables, *now, Services::now());  // the login's values are current
        }
        return;
    }
    // The handler has already finished by now, so a failure here is logged without a failure reply
    // on top.
    try {
        watch->pushChanges(ex, *before);
        // The schedule starts once the player's data has gone out at login.
        if (before->announcedAt != 0 || cmd == game::net::data::c::CRetrieveAllData::CMD)
            Announcements::due(ex, *before);
    } catch (const std::exception& e) {
        ex.server.log(who + ": pushes after it failed: " + e.what());
    }
}

void Services::defaultReply(Exchange& ex, int cmd, int code) {
    auto reply = game::net::data::AddCmd::create(cmd);
    if (!reply) {
        ex.server.log("request " + std::to_string(cmd) + " has no reply class");
        return;
    }
    // Reply classes name their result field differently; the first one that accepts the number
    // ends the search.
    for (const char* field : {"code", "status", "state"})
        if (com::net::FieldAccess::setNumber(*reply, field, code)) break;
    ex.send(*reply);
}

// Lets handlers use the player without a null test: the throw leaves the handler, and answer
// replies with 127.
Player& Services::player(Exchange& ex) {
    Player* p = ex.player();
    if (!p) throw NotLoggedIn();
    return *p;
}

namespace {
// Added to the system clock in now; atomic, so threads can read and move it without a lock.
std::atomic<long long> shiftSeconds{0};
}

int Services::today() {
    // Whole days, so the number changes at midnight UTC of the shifted clock: 172799 seconds is
    // day 1 and 172800 is day 2.
    return static_cast<int>(static_cast<long long>(now()) / 86400);
}

int Services::now() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count() +
                            shiftSeconds.load());
}

void Services::moveClock(int seconds) {
    // Adds to the shift already in force, so two moves of one day make two days; setClockShift
    // replaces it instead.
    shiftSeconds += seconds;
}

long long Services::clockShift() {
    return shiftSeconds.load();
}

void Services::setClockShift(long long seconds) {
    shiftSeconds = seconds;
}

}  // namespace devserver
