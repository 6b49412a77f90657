/*
 * An axis-aligned box stored as a corner and a size, with edge, containment and combining
 * operations.
 */
#pragma once
#include <algorithm>

#include "engine/geom/Point.h"

namespace engine {

struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining boxes
    // belongs to one.
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool contains(Point p) const { return contains(p.x, p.y); }
    Rectangle intersection(const Rectangle& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Boxes that merely touch count as disjoint and give the zero rectangle.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Empty boxes still count: uniting the zero rectangle with {10, 10, 5, 5} gives {0, 0, 15,
    // 15}.
    Rectangle united(const Rectangle& o) const {
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace engine
