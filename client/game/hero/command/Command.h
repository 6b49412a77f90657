#pragma once
#include <memory>
#include <string>

#include "client/game/net/data/vo/BattleVo.h"
#include "engine/core/Ptr.h"
#include "engine/signal/Signal.h"

namespace game::hero {
class Hero;
}

namespace game::hero::command {

// One step of a unit's queue. `onComplete` fires once when it is done.
class Command : public std::enable_shared_from_this<Command> {
public:
    using Action = engine::Ptr<game::net::data::vo::BattleVo>;

    virtual ~Command() = default;
    virtual void execute() = 0;
    // The class name, as traces show it.
    virtual std::string name() const = 0;

    engine::Ptr<Hero> executor() const { return executor_.lock(); }
    void setExecutor(const engine::Ptr<Hero>& h) { executor_ = h; }

    Action command;
    engine::Signal<Command&> onComplete;

    // A landing hit, a heal, a flying cast and a revival close every open dialog.
    static void closeAllDialogs();

protected:
    // Dispatches onComplete once.
    void done();

private:
    std::weak_ptr<Hero> executor_;
    bool done_ = false;
};

}  // namespace game::hero::command
