#pragma once

namespace game::scene {

// Ties the connection controllers and the app shell to the start-up scenes: the login scene check,
// the game loading scene after a login, the town after retrieve-all.
// Hooks that another part has set already stay as they are.
class StartupRoad {
public:
    static void install();
};

}  // namespace game::scene
