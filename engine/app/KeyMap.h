#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>

namespace engine {

// Key codes the app sees: the runtime's codes for letters (upper-case ASCII), digits and the usual
// control keys, and the phone keys back, menu and search.
class KeyMap {
public:
    static constexpr std::uint32_t BACK = 0x1000016;
    static constexpr std::uint32_t EXIT = 0x1000015;
    static constexpr std::uint32_t MENU = 0x1000012;
    static constexpr std::uint32_t SEARCH = 0x100001F;
    static constexpr std::uint32_t BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18,
                                   ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36,
                                   LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46, F1 = 112;

    // 0 for keys without a code.
    static std::uint32_t fromSdl(SDL_Keycode key);
};

}  // namespace engine
