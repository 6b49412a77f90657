#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// A hurt unit: "underattack" and the attacker's hit effect; queues the death when HP is gone.
class UnderAttackCommand : public Command {
public:
    explicit UnderAttackCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "UnderAttackCommand"; }
};

}  // namespace game::hero::command
