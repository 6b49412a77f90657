#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// Death: "die" (player's side) or a 0.3 s fade (enemy's side); the unit is then hidden.
class DeadCommand : public Command {
public:
    explicit DeadCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "DeadCommand"; }
};

}  // namespace game::hero::command
