#pragma once
#include <cstdint>
#include <string>

namespace spriter::core {

// The placement of one piece at one time. Angles are clockwise degrees in [-180, 180]; y grows upwards.
struct TimelineKey {
    std::int32_t id = 0;
    std::int32_t time = 0;
    std::int32_t spin = 0;
    std::string pieceName;
    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double angle = 0;
    double alpha = 1;
    // The pivot in the piece image's pixels, from its top left corner, y downwards.
    std::int32_t pixelPivotX = 0;
    std::int32_t pixelPivotY = 0;
};

}  // namespace spriter::core
