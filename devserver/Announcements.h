#pragma once
#include <string>
#include <vector>

namespace devserver {

class Exchange;
struct Player;

// System announcements (chat channel 3, shown in the system channel and the marquee): a demo
// schedule of lines, one to each player once its data has gone out at login and then one every few
// minutes, and a line to everyone when a player does something notable.
class Announcements {
public:
    static constexpr int IntervalSeconds = 300;
    static constexpr const char* Herald = "Herald";
    // The scheduled lines, in the order they come round; each session starts with the first.
    static const std::vector<std::string>& schedule();
    // Sends the player the scheduled line when one is due (none sent this session yet, or the last one
    // IntervalSeconds ago).
    static void due(Exchange& ex, Player& p);
    // To every logged-in player.
    static void broadcast(Exchange& ex, const std::string& name, const std::string& content);
    // The player's first arena win.
    static void firstArenaWin(Exchange& ex, const Player& p);
};

}  // namespace devserver
