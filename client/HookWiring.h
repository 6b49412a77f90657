#pragma once
#include <string>
#include <vector>

namespace engine {
class Application;
}

// The one place that fills the late-bound slots through which lower modules reach the game: the
// connection, the messages, the start-up scenes and the dialogs.
class HookWiring {
public:
    // Fills every slot with the game's behaviour on `app`; a slot filled before (a test's) is replaced.
    static void wire(engine::Application& app);
    // "Class.slot" of every slot still empty.
    static std::vector<std::string> emptySlots();
};
