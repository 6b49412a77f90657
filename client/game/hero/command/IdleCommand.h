#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// Plays "idle" looping; never done (the queue does not wait for it).
class IdleCommand : public Command {
public:
    explicit IdleCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "IdleCommand"; }
};

}  // namespace game::hero::command
