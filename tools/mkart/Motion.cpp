/*
 * Works out how far a figure's part is from rest at a given phase of an action, keeping no state
 * between calls. motion picks the branch by action and sets just the fields that the part moves,
 * so the others stay at Pose's defaults and an unknown action gives the rest pose. Swings come
 * from a sine and single gestures from curve, which eases between key points. Looping actions end
 * where they began, so they repeat without a jump; die ends away from rest.
 */
#include "Motion.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "Canvas.h"

namespace art {

namespace {

// The value at `t` of a curve through (time, value) points, eased between them.
double curve(double t, std::initializer_list<std::pair<double, double>> points) {
    // The points must come in rising order of time. A t before the first point gives the first
    // value, one after the last gives the last value, and an empty list gives 0. Two points at the
    // same time cause no division by zero, because a t up to that time has already returned at the
    // first of them.
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (t <= p.first) {
            if (!prev) return p.second;
            const double k = (t - prev->first) / (p.first - prev->first);
            // The cosine makes the speed zero at both points: k = 0.25 gives about 0.15, k = 0.5
            // gives 0.5. Halfway from -3 to 14 the result is thus 5.5.
            const double e = (1 - std::cos(k * kPi)) / 2;
            return prev->second + (p.second - prev->second) * e;
        }
        prev = &p;
    }
    return prev ? prev->second : 0;
}

bool isLeg(const std::string& part) {
    return part.rfind("leg", 0) == 0;
}

}  // namespace

const std::vector<Action>& actions() {
    static const std::vector<Action> kActions{{"idle", 1000, true}, {"attack", 600, true},
                                              {"move", 800, true},  {"underattack", 400, true},
                                              {"die", 800, false},  {"win", 1000, true}};
    return kActions;
}

Pose motion(const std::string& action, const std::string& part, double t, bool beast) {
    Pose p;
    const double wave = std::sin(2 * kPi * t);
    // Far limbs swing against near ones; a beast's hind legs against its fore legs.
    const double side = (part == "legFar" || part == "armFar" || part == "legNearBack") ? -1 : 1;
    if (action == "breathe") {
        if (part == "head") p.dy = 3 * (1 - std::cos(2 * kPi * t));
        if (part == "body") p.dy = 1 - std::cos(2 * kPi * t);
    } else if (action == "idle") {
        if (part == "body") p.dy = 1.5 * wave;
        if (part == "head") p.da = 3 * wave;
        if (part == "armNear" || part == "armFar") p.da = 4 * wave * side;
        if (part == "tail") p.da = 8 * wave;
        if (part == "wingNear" || part == "wingFar") p.da = 12 * wave;
        if (part == "robe") p.da = 2 * wave;
        if (part == "hat") p.da = -2 * wave;
    } else if (action == "attack") {
        if (part == "body") {
            p.dx = curve(t, {{0, 0}, {0.15, -3}, {0.4, beast ? 14 : 10}, {0.7, 4}, {1, 0}});
            p.da = curve(t, {{0, 0}, {0.15, 5}, {0.4, -10}, {1, 0}});
        }
        if (part == "armNear") p.da = curve(t, {{0, 0}, {0.15, -120}, {0.4, 70}, {0.7, 30}, {1, 0}});
        if (part == "armFar") p.da = curve(t, {{0, 0}, {0.4, 30}, {1, 0}});
        if (part == "head")
            p.da = curve(t, {{0, 0}, {0.15, beast ? 15 : 5}, {0.4, beast ? -20 : -5}, {1, 0}});
        if (beast && (part == "legNear" || part == "legFar")) p.da = curve(t, {{0, 0}, {0.4, 35}, {1, 0}});
        if (part == "tail") p.da = curve(t, {{0, 0}, {0.4, 25}, {1, 0}});
        if (part == "wingNear" || part == "wingFar")
            p.da = curve(t, {{0, 0}, {0.15, 35}, {0.4, -25}, {1, 0}});
    } else if (action == "move") {
        // At t = 0.25 the near leg is at 25 and the far one at -25, while the arms, with the
        // opposite sign, are at -20 and 20. The body's dy takes the absolute value and so peaks
        // twice a cycle, once for each step.
        if (isLeg(part)) p.da = 25 * wave * side;
        if (part == "body") p.dy = 2 * std::fabs(wave);
        if (part == "armNear" || part == "armFar") p.da = -20 * wave * side;
        if (part == "tail") p.da = 10 * wave;
        if (part == "wingNear" || part == "wingFar") p.da = 20 * wave;
        if (part == "robe") p.da = 4 * wave;
    } else if (action == "underattack") {
        if (part == "body") {
            p.dx = curve(t, {{0, 0}, {0.25, -7}, {0.6, -3}, {1, 0}});
            p.da = curve(t, {{0, 0}, {0.25, 10}, {1, 0}});
        }
        if (part == "head") p.da = curve(t, {{0, 0}, {0.25, 12}, {1, 0}});
        if (part != "shadow") p.alpha = curve(t, {{0, 1}, {0.25, 0.55}, {0.6, 1}, {1, 1}});
    } else if (action == "die") {
        if (part == "body") {
            // The last two points are equal, so the fall is over at 0.6 and the pose holds to the
            // end.
            p.da = curve(t, {{0, 0}, {0.6, beast ? -18 : 85}, {1, beast ? -18 : 85}});
            p.dy = curve(t, {{0, 0}, {0.6, beast ? -12 : -18}, {1, beast ? -12 : -18}});
            p.dx = curve(t, {{0, 0}, {0.6, -10}, {1, -10}});
        }
        if (isLeg(part))
            p.da = curve(t, {{0, 0}, {0.6, beast ? 50 * side : 10}, {1, beast ? 50 * side : 10}});
        if (part == "wingNear" || part == "wingFar") p.da = curve(t, {{0, 0}, {0.6, -40}, {1, -40}});
        if (part == "head") p.da = curve(t, {{0, 0}, {0.6, beast ? -30 : 10}, {1, beast ? -30 : 10}});
        if (part == "shadow")
            p.alpha = curve(t, {{0, 1}, {1, 0.3}});
        else
            p.alpha = curve(t, {{0, 1}, {0.6, 1}, {1, 0.4}});
    } else if (action == "win") {
        if (part == "body") p.dy = curve(t, {{0, 0}, {0.3, 14}, {0.6, 0}, {1, 0}});
        // The shadow shares the key times of the body's hop, so it is narrowest at the peak;
        // change both together.
        if (part == "shadow") p.sx = curve(t, {{0, 1}, {0.3, 0.8}, {0.6, 1}, {1, 1}});
        if (part == "armNear") p.da = curve(t, {{0, 0}, {0.3, 150}, {0.7, 150}, {1, 0}});
        if (part == "head") p.da = curve(t, {{0, 0}, {0.3, beast ? 20 : 8}, {0.7, 0}, {1, 0}});
        if (part == "tail") p.da = 15 * wave;
        if (part == "wingNear" || part == "wingFar") p.da = 25 * wave;
    }
    return p;
}

}  // namespace art
