#pragma once
#include <array>
#include <string>
#include <vector>

namespace devserver {

class Exchange;
struct Player;

// Grants rewards of the reward kinds (1 coins, 2 diamonds, 3 lucky stars, 5 a hero of type `num` and
// quality `custom`, any other kind an item type) and pushes what changed before the caller's reply.
class Rewards {
public:
    using Reward = std::array<int, 3>;  // kind, num, custom
    static constexpr int Hero = 5;
    static void grant(Exchange& ex, Player& p, const std::vector<Reward>& rewards);
    // "{kind,num}{kind,num}" or "kind,num&kind,num".
    static std::vector<Reward> parse(const std::string& text);
};

}  // namespace devserver
