#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// The cast before a skill: "attack" and, for skills that fly projectiles, the projectiles; applies nothing.
class MageBallCommand : public Command {
public:
    explicit MageBallCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "MageBallCommand"; }

private:
    bool finished_ = false;
};

}  // namespace game::hero::command
