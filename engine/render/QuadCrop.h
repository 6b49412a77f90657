#pragma once
#include <SDL2/SDL.h>

#include <array>

namespace engine {

// Cuts an upright quad of one colour to a rectangle on the CPU, its texture coordinates with it, so that a
// clip needs no clip rectangle of its own on the renderer (which would end the batch).
// Corners: top-left, top-right, bottom-left, bottom-right (mirrored quads swap them).
enum class QuadCrop {
    Inside,   // nothing of it is outside, unchanged
    Cut,      // cut to the rectangle
    Outside,  // nothing of it is inside
    Unable    // turned, sheared or of several colours: the renderer must clip it
};
QuadCrop cropQuad(std::array<SDL_Vertex, 4>& quad, const SDL_Rect& clip);

// Whether the four corners (as above) make an upright rectangle over an upright region, mirrored or not.
bool uprightQuad(const SDL_Vertex* q);
// Whether the four corners share one colour.
bool oneColourQuad(const SDL_Vertex* q);

}  // namespace engine
