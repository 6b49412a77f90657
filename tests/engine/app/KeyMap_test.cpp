/*
 * Checks KeyMap::fromSdl against a table of SDL keycodes and the codes expected for them.
 */
#include "engine/app/KeyMap.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

using engine::KeyMap;

TEST(KeyMap, GivesTheRuntimeCodes) {
    struct Case {
        SDL_Keycode sdl;
        std::uint32_t code;
    };
    // Letters must come out in upper case: SDLK_g is 103, but 'G' is 71. Caps lock is expected to
    // give 0.
    for (auto c : {Case{SDLK_g, 'G'}, Case{SDLK_p, 'P'}, Case{SDLK_e, 'E'}, Case{SDLK_a, 'A'},
                   Case{SDLK_z, 'Z'}, Case{SDLK_0, '0'}, Case{SDLK_9, '9'}, Case{SDLK_AC_BACK, 0x1000016},
                   Case{SDLK_MENU, 0x1000012}, Case{SDLK_AC_SEARCH, 0x100001F}, Case{SDLK_RETURN, 13},
                   Case{SDLK_ESCAPE, 27}, Case{SDLK_LEFT, 37}, Case{SDLK_DOWN, 40}, Case{SDLK_F1, 112},
                   Case{SDLK_F12, 123}, Case{SDLK_LCTRL, 17}, Case{SDLK_RSHIFT, 16}, Case{SDLK_CAPSLOCK, 0}})
        EXPECT_EQ(KeyMap::fromSdl(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
}
