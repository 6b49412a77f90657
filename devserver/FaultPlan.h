#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// Faults the game server injects into what it sends; tests change it at any time, the command line
// sets it at start ("--fault SPEC").
struct FaultPlan {
    std::map<int, int> delayMs;        // frames of these commands go out this much later
    std::set<int> withhold;            // frames of these commands are never sent
    int splitAt = -1;                  // every frame is written in two parts, cut at this byte offset
    int splitPauseMs = 30;             // pause between the two parts
    bool coalesce = false;             // all frames answering one request go out in one write
    int closeAfterFrames = -1;         // a connection is closed once it has been sent this many frames
    bool refuse = false;               // accepted connections are closed at once
    std::vector<std::string> onLogin;  // actions (GameServer::act) run right after each accepted login

    // "delay:CMD:MS", "withhold:CMD", "split:OFFSET", "coalesce", "close-after:N", "refuse", "clear",
    // "on-login:ACTION";
    // throws engine::Error on anything else.
    void apply(const std::string& spec);
};

}  // namespace devserver
