#pragma once
#include "devserver/Handlers.h"

namespace devserver {

class Exchange;
struct Player;

// Installs the handlers of every module; answers what no handler covers.
class Services {
public:
    static void install(Handlers& handlers);
    // A reply of the request's own command with every field empty and its result field (`code`,
    // `status` or `state`) set to `code`; nothing for a command without a reply class.
    static void defaultReply(Exchange& ex, int cmd, int code);
    // The logged-in player; throws NotLoggedIn.
    static Player& player(Exchange& ex);
    // Today as a day number (days since 1970, UTC).
    static int today();
    static int now();
};

}  // namespace devserver
