#pragma once
#include "engine/geom/Point.h"

namespace engine {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transform(float x, float y) const { return transform(Point{x, y}); }
    // Returns this followed by `then` (apply this first).
    Matrix concat(const Matrix& then) const {
        return {then.a * a + then.c * b,   then.b * a + then.d * b,   then.a * c + then.c * d,
                then.b * c + then.d * d,   then.a * tx + then.c * ty + then.tx, then.b * tx + then.d * ty + then.ty};
    }
    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) return {1, 0, 0, 1, -tx, -ty};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    void translate(float dx, float dy) {
        tx += dx;
        ty += dy;
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace engine
