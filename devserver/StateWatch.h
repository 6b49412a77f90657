#pragma once
#include <map>
#include <set>

namespace devserver {

class Exchange;
class Tables;
struct Player;

// The player's state that the client learns of through pushes only, taken before a request, so that
// what the request changed is pushed after it: the tasks on offer and the current achievements.
class StateWatch {
public:
    StateWatch(const Tables& t, const Player& p);
    // 36002 for each task newly on offer (with its progress when it has some), 24002 for each current
    // achievement whose progress moved and 24001 for each one newly reached.
    void pushChanges(Exchange& ex, const Player& p) const;

private:
    std::set<int> tasks_;
    std::map<int, int> attains_;
    std::set<int> reached_;
};

}  // namespace devserver
