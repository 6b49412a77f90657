/*
 * Translates SDL key codes into the codes the app sees, first by ranges for letters, digits and
 * function keys, then by a switch for single keys. Left and right modifiers share one code, as do
 * both enter keys, so the app can't tell them apart.
 */
#include "engine/app/KeyMap.h"

namespace engine {

std::uint32_t KeyMap::fromSdl(SDL_Keycode key) {
    // SDL names letter keys by their lower-case character, so SDLK_c gives 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>('0' + (key - SDLK_0));
    // F1 is 112, so F5 comes out as 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return F1 + static_cast<std::uint32_t>(key - SDLK_F1);
    switch (key) {
        case SDLK_AC_BACK:
            return BACK;
        case SDLK_MENU:
            return MENU;
        case SDLK_APPLICATION:
            return MENU;
        case SDLK_AC_SEARCH:
            return SEARCH;
        case SDLK_BACKSPACE:
            return BACKSPACE;
        case SDLK_TAB:
            return TAB;
        case SDLK_RETURN:
            return ENTER;
        case SDLK_KP_ENTER:
            return ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return ALT;
        case SDLK_ESCAPE:
            return ESCAPE;
        case SDLK_SPACE:
            return SPACE;
        case SDLK_PAGEUP:
            return PAGE_UP;
        case SDLK_PAGEDOWN:
            return PAGE_DOWN;
        case SDLK_END:
            return END;
        case SDLK_HOME:
            return HOME;
        case SDLK_LEFT:
            return LEFT;
        case SDLK_UP:
            return UP;
        case SDLK_RIGHT:
            return RIGHT;
        case SDLK_DOWN:
            return DOWN;
        case SDLK_DELETE:
            return DELETE;
        default:
            // Application::handleKey takes 0 as the sign to drop the event.
            return 0;
    }
}

}  // namespace engine
