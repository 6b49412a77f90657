#pragma once

namespace game::view::arena {

// Registers the arena dialogs by name, lets the holder create the arena manager and, until the battle
// scene's loader takes the accepted fights, sends them to the arena result view.
class ArenaScreens {
public:
    ArenaScreens() = delete;
    static void install();
};

}  // namespace game::view::arena
