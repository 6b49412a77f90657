#pragma once
#include <map>
#include <string>

#include "devserver/Handlers.h"

namespace devserver {

class Exchange;
struct Player;

// Installs the handlers of every module; answers what no handler covers.
class Services {
public:
    static void install(Handlers& handlers);
    // Requests of the catalogue the stand-in does not serve, with the reason; each gets code 127.
    static const std::map<int, std::string>& unserved();
    // Runs the handler of `cmd` for the decoded request, then pushes what it changed that the client
    // learns of by pushes only (tasks, achievements) and a due announcement. A request without a
    // handler, or whose handler fails, gets the failure reply (code 127).
    static void answer(Exchange& ex, const Handlers& handlers, int cmd, com::net::DataBase& request);
    // A reply of the request's own command with every field empty and its result field (`code`,
    // `status` or `state`) set to `code`; nothing for a command without a reply class.
    static void defaultReply(Exchange& ex, int cmd, int code);
    // The logged-in player; throws NotLoggedIn.
    static Player& player(Exchange& ex);
    // Today as a day number (days since 1970, UTC) and the time in Unix seconds, both on the server's
    // clock: the system clock moved by `moveClock` (the GM command "#day N", tests).
    static int today();
    static int now();
    static void moveClock(int seconds);
    // How far the server's clock is moved from the system clock, in seconds; kept with a saved world.
    static long long clockShift();
    static void setClockShift(long long seconds);
};

}  // namespace devserver
