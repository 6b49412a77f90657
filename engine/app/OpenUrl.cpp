/*
 * Hands an address to SDL only when video runs on a driver that shows something, and reports
 * whether SDL accepted it.
 */
#include "engine/app/OpenUrl.h"

#include <SDL2/SDL.h>

namespace engine {

bool openUrl(const std::string& url) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
