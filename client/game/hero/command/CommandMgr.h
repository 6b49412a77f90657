#pragma once
#include <deque>
#include <memory>

#include "client/game/hero/command/Command.h"
#include "engine/anim/IAnimatable.h"

namespace game::hero::command {

// A unit's first-in-first-out queue of commands. Idle, it plays the idle command and polls each frame.
class CommandMgr : public engine::IAnimatable, public std::enable_shared_from_this<CommandMgr> {
public:
    explicit CommandMgr(std::shared_ptr<Command> idle);
    // Runs the queue once (the unit idles).
    void start();
    void addCommand(std::shared_ptr<Command> command);
    void advanceTime(double seconds) override;
    bool isComplete() const override { return disposed_; }
    void dispose();

    bool busy() const { return static_cast<bool>(current_); }
    std::size_t waiting() const { return list_.size(); }

private:
    void run();
    void attach(bool on);

    std::deque<std::shared_ptr<Command>> list_;
    std::shared_ptr<Command> idle_;
    std::shared_ptr<Command> current_;
    bool onClock_ = false;
    bool disposed_ = false;
};

}  // namespace game::hero::command
