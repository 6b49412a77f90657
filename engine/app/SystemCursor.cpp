/*
 * Shows a hand for Button and an arrow for every other cursor, making each SDL cursor at its first
 * use and keeping it until the destructor frees it.
 */
#include "engine/app/SystemCursor.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

SystemCursor::~SystemCursor() {
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
}

void SystemCursor::show(Cursor cursor) {
    if (cursor == shown_) return;
    // Recorded before the window check, so that shown() answers without a window too.
    shown_ = cursor;
    if (!window_) return;
    SDL_Cursor*& made = cursor == Cursor::Button ? hand_ : arrow_;
    if (!made)
        made = SDL_CreateSystemCursor(cursor == Cursor::Button ? SDL_SYSTEM_CURSOR_HAND
                                                               : SDL_SYSTEM_CURSOR_ARROW);
    if (!made) {
        log::warn(std::string("cursor: ") + SDL_GetError());
        return;
    }
    SDL_SetCursor(made);
}

}  // namespace engine
