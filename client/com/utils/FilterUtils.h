#pragma once
#include "engine/display/DisplayObject.h"
#include "engine/render/RenderSupport.h"

namespace com::utils {

// Colour adjustment of a display object.
class FilterUtils {
public:
    FilterUtils() = delete;

    // A colour matrix adjusted by brightness, contrast, saturation (each -100..100) and hue (-180..180) in
    // that order, set as the object's only filter; the object's alpha becomes `threshold`.
    static engine::ColorMatrix colorMatrixFilter(engine::DisplayObject& displayObject, double brightness = 0,
                                                 double contrast = 0, double saturation = 0, double hue = 0,
                                                 double threshold = 1);
    // The same matrix without an object; each value as a fraction (-1..1).
    static engine::ColorMatrix adjusted(double brightness, double contrast, double saturation, double hue);
};

}  // namespace com::utils
