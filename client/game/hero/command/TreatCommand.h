#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// A plain heal of the actor's own side: "attack", every target healed at the role's attack time.
class TreatCommand : public Command {
public:
    explicit TreatCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "TreatCommand"; }
};

}  // namespace game::hero::command
