#pragma once
#include <SDL.h>

namespace engine {

// Blends `colour` over `rect` (already clipped to the surface) of an ARGB8888 surface the way SDL's
// blended rectangle fill does, byte for byte, in a loop the compiler vectorizes. Returns false, doing
// nothing, for a surface of another format.
bool blendFillArgb8888(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour);

}  // namespace engine
