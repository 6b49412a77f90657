#pragma once
#include <cairo.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Motion.h"
#include "Style.h"

namespace art {

// One drawn piece of a battle figure and where it sits in the figure's rest pose.
struct FigurePiece {
    std::string name;
    int w = 8, h = 8;
    double pivotX = 0.5, pivotY = 0.5;  // fractions of the piece, y up
    double x = 0, y = 0, angle = 0;     // the pivot's place in the figure (y up, feet at 0) and its turn
    std::string parent;                 // the piece it moves with; empty for the figure itself
    // How it moves: body, head, hat, armNear, armFar, legNear, legFar, legNearBack, legFarBack, weapon,
    // tail, wingNear, wingFar, shadow, robe.
    std::string part;
    std::function<void(cairo_t*, double w, double h)> paint;  // y down, in its own w x h cell
};

// A battle figure: its pieces in drawing order (back to front).
struct Figure {
    std::string name;
    std::vector<FigurePiece> pieces;
    bool beast = false;           // walks on four legs
    std::vector<Action> actions;  // empty: the battle actions of Motion.h
    double atX = 0, atY = 0;      // where the figure's feet stand in its entity ("at" of its description)

    // Adds a piece in a cell of w x h (rounded up), its pivot (px, py) at (x, y) of the rest pose.
    void add(std::string name, double w, double h, double px, double py, double x, double y,
             std::string parent, std::string part, std::function<void(cairo_t*, double w, double h)> paint) {
        FigurePiece p;
        p.name = std::move(name);
        p.w = static_cast<int>(std::ceil(w)), p.h = static_cast<int>(std::ceil(h));
        p.pivotX = px, p.pivotY = py, p.x = x, p.y = y;
        p.parent = std::move(parent), p.part = std::move(part);
        p.paint = std::move(paint);
        pieces.push_back(std::move(p));
    }
};

// The figure of one role: `role` gives its name, "kind" (hero, goblin, wolf, bandit, skeleton, troll, witch,
// golem, wraith, ogre, drake, lich, dragon), for a hero "weapon", and "at": [x, y] where its feet stand
// in its entity (the town's figure stands on the road of a view drawn at its origin); `portrait` is its
// portrait's description, whose features and colours the figure shares. Throws std::runtime_error for an
// unknown kind.
Figure buildFigure(const Style& style, const nlohmann::json& role, const nlohmann::json& portrait);
Figure humanoidFigure(const Style& style, const nlohmann::json& role, const nlohmann::json& portrait);
Figure beastFigure(const Style& style, const nlohmann::json& role, const nlohmann::json& portrait);
// A half-length portrait of `name`: shoulders in the portrait's colour under its face, breathing in one
// looping action named after it.
Figure bustFigure(const Style& style, const std::string& name, const nlohmann::json& portrait);

}  // namespace art
