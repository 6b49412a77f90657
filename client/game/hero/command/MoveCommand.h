#pragma once
#include "client/game/hero/command/Command.h"
#include "engine/display/DisplayObject.h"

namespace game::hero::command {

// Walks the unit to a target (plus gaps), playing "move"; done on arrival.
class MoveCommand : public Command {
public:
    explicit MoveCommand(engine::Ptr<Hero> executor, Action action = nullptr) {
        setExecutor(executor);
        command = std::move(action);
    }
    void execute() override;
    std::string name() const override { return "MoveCommand"; }
    std::weak_ptr<engine::DisplayObject> target;
    int gapx = 0;
    int gapy = 3;
};

}  // namespace game::hero::command
