#pragma once
#include "engine/display/Cursor.h"

struct SDL_Cursor;

namespace engine {

// Shows the stage's cursor as one of SDL's system cursors. Without a window it draws nothing and only
// keeps which cursor would show.
class SystemCursor {
public:
    explicit SystemCursor(bool window) : window_(window) {}
    ~SystemCursor();
    SystemCursor(const SystemCursor&) = delete;
    SystemCursor& operator=(const SystemCursor&) = delete;

    // A cursor that is already shown changes nothing.
    void show(Cursor cursor);
    Cursor shown() const { return shown_; }

private:
    bool window_;
    Cursor shown_ = Cursor::Auto;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
};

}  // namespace engine
