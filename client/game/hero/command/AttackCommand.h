#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// A plain attack: "attack", the hits at the role's attack time (through projectiles when the role has an
// attack effect).
class AttackCommand : public Command {
public:
    explicit AttackCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "AttackCommand"; }
};

}  // namespace game::hero::command
