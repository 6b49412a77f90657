#pragma once
#include "client/game/hero/command/Command.h"

namespace game::hero::command {

// A skill: "attack" and the skill's effects, the hits at the skill's callback frame.
class SkillCommand : public Command {
public:
    explicit SkillCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "SkillCommand"; }

private:
    bool told_ = false;
};

}  // namespace game::hero::command
