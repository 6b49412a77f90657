/*
 * Walks the unit to its target and completes on moveComplete.
 */
#include "client/game/hero/command/MoveCommand.h"

#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"

namespace game::hero::command {

void MoveCommand::execute() {
    auto h = executor();
    auto t = target.lock();
    if (!h || !t) {
        done();
        return;
    }
    h->moveto(t, gapx, gapy);
    h->playMoveAnimation();
    // Clears end listeners left by an earlier command, as arrival, not the clip, ends this one.
    h->onAnimationComplete();
    auto self = shared_from_this();
    h->moveComplete.addOnce([self](MoveableEntity&) { std::static_pointer_cast<MoveCommand>(self)->done(); });
}

}  // namespace game::hero::command
