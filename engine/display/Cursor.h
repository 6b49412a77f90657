#pragma once

namespace engine {

// The pointer a desktop shows over the stage: the arrow, or the hand over something that takes a tap.
enum class Cursor { Auto, Button };

inline const char* cursorName(Cursor c) {
    return c == Cursor::Button ? "button" : "auto";
}

}  // namespace engine
