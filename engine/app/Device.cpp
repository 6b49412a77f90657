/*
 * Collects device facts from SDL and the profile name, switches the screen saver and derives a
 * token from the storage folder. Display facts are read only while SDL video is running; otherwise
 * the defaults in the class stay.
 */
#include "engine/app/Device.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>

namespace engine {

Device Device::detect(const std::string& profile) {
    Device d;
    d.profile_ = profile;
    const std::string platform = SDL_GetPlatform();
    // On Linux the android profile gives "Android (Linux)" and "Android Linux"; other profiles
    // give "Linux" and "Desktop Linux".
    d.os_ = profile == "android" ? "Android (" + platform + ")" : platform;
    d.manufacturer_ = (profile == "android" ? "Android " : "Desktop ") + platform;
#ifndef NDEBUG
    d.debugRuntime_ = true;
#endif
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) d.setScreenSize(mode.w, mode.h);
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) d.dpi_ = ddpi;
    }
    return d;
}

void Device::setKeepAwake(bool v) {
    keepAwake_ = v;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (v)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string Device::pushToken() const {
    // FNV-1a over the storage folder: stable across runs, unlike std::hash.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : storageFolder_) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, plus the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string("standin-") + hex;
}

}  // namespace engine
