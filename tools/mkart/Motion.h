#pragma once
#include <string>
#include <vector>

namespace art {

// A piece's move away from its rest pose at one moment of an action.
struct Pose {
    double dx = 0, dy = 0, da = 0, alpha = 1, sx = 1;
};

struct Action {
    std::string name;
    int length;  // ms
    bool looping;
    std::string moves;  // the motion it plays; empty: its name's
};

// The actions every figure plays: idle, attack, move, underattack (hit), die (once) and win.
const std::vector<Action>& actions();

// The pose of a piece of `part` at `phase` (0 to 1) of the action (one of actions(), or "breathe"); `beast`
// for a figure on four legs.
Pose motion(const std::string& action, const std::string& part, double phase, bool beast);

}  // namespace art
