#pragma once

namespace devserver {

class Exchange;
class Tables;
struct Player;

// Stamina that comes back with the server's clock: one point every five minutes while below the cap
// `tired_max`, and the day's purchase count that starts again with each day of the server's clock.
class Stamina {
public:
    static constexpr int SecondsPerPoint = 300;
    // Brings the player's stamina and purchase count up to `now` (Unix seconds). At or above the cap
    // the clock of the next point waits, so a point spent from a full bar comes back a full period
    // later. Returns true when the stamina or the count changed.
    static bool settle(const Tables& t, Player& p, int now);
    // Seconds until the next point comes back; 0 at or above the cap.
    static int nextPointIn(const Tables& t, const Player& p, int now);
    // Settles and, when something changed, tells the client (the stamina message 11007); true then.
    static bool update(Exchange& ex, Player& p);
    // The stamina message 11007 with the current values.
    static void send(Exchange& ex, const Player& p);
};

}  // namespace devserver
