#pragma once
#include <string>

#include "devserver/Handlers.h"

namespace devserver {

class Exchange;
struct Player;

// Mail, chat (every line goes to every connected player; "#" commands only with --allow-gm, never
// broadcast) and rankings.
class SocialService {
public:
    static void install(Handlers& h);
    // Adds a mail and tells the player's connection; used by the GM command and the tests.
    static void sendMail(Exchange& ex, Player& p, const std::string& text, int kind, int num);
    // The name other players see: the arena name once registered, else a player name made from the
    // role's id (a given name and the id, "Cora12"); never the login account, which may be an e-mail.
    static std::string displayName(const Player& p);
};

}  // namespace devserver
