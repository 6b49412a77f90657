#pragma once
#include "client/game/hero/command/Command.h"
#include "client/game/net/data/vo/BattleTarget.h"

namespace game::hero::command {

// Revival: the effect "skill_103"; at 1087 ms the unit shows again with the record's HP.
class RegeneracyCommand : public Command {
public:
    explicit RegeneracyCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "RegeneracyCommand"; }
    engine::Ptr<game::net::data::vo::BattleTarget> battleTarget;
};

}  // namespace game::hero::command
