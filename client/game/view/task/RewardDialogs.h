#pragma once

namespace game::view::task {

// Registers the dialogs of tasks, achievements, sign-in, gifts and VIP by their names.
class RewardDialogs {
public:
    RewardDialogs() = delete;
    static void install();
};

}  // namespace game::view::task
