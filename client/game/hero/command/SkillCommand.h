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
    // The seat on whose field point an area effect stands (positions 3: the side's centre, 4: the
    // column's centre, 5: the seat itself), from the first target's seat.
    static int areaSeat(int position, int seat);

private:
    bool told_ = false;
};

}  // namespace game::hero::command
