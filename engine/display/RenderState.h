#pragma once
#include <optional>

#include "engine/geom/Matrix.h"
#include "engine/render/RenderSupport.h"

namespace engine {

// What a display object draws with: its own local-to-stage matrix, and the alpha, blend mode and colour
// filter accumulated down from the stage.
struct RenderState {
    Matrix matrix;
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
    std::optional<ColorMatrix> filter;

    const ColorMatrix* filterPtr() const { return filter ? &*filter : nullptr; }
};

}  // namespace engine
