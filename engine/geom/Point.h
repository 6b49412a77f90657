/*
 * A plain coordinate pair, at the origin by default, compared exactly.
 */
#pragma once

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace engine
