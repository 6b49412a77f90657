#pragma once

namespace game::view::arena {

// Registers the arena dialogs by name, lets the holder create the arena manager and lets the battle
// scene count the arena fights it plays.
class ArenaScreens {
public:
    ArenaScreens() = delete;
    static void install();
};

}  // namespace game::view::arena
